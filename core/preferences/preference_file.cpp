#include "core/preferences/preference_file.h"

#include "core/files.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

// Each entry names its kind, as in {"theme_mode": {"int": 2}}: JSON cannot tell 2 from 2.0.
namespace quarn {
namespace {

PreferenceValue fromJson(const QJsonObject& entry) {
    if (entry["bool"].isBool())
        return entry["bool"].toBool();
    if (entry["int"].isDouble())
        return entry["int"].toInteger();
    if (entry["double"].isDouble())
        return entry["double"].toDouble();
    if (entry["string"].isString())
        return entry["string"].toString();
    return {};
}

struct ToJson {
    QJsonObject operator()(std::monostate) const { return {}; }
    QJsonObject operator()(bool value) const { return {{"bool", value}}; }
    QJsonObject operator()(qint64 value) const { return {{"int", value}}; }
    QJsonObject operator()(double value) const { return {{"double", value}}; }
    QJsonObject operator()(const QString& value) const { return {{"string", value}}; }
};

PreferenceValues valuesOf(const QJsonObject& entries) {
    PreferenceValues values;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        values.emplace(entry.key(), fromJson(entry.value().toObject()));
    return values;
}

/// The entries before the damage: the file is an object of objects, so its longest beginning
/// that ends with an entry's "}" and reads as an object once it is closed holds them. A file of
/// some hundred settings has as many; the bound keeps a foreign file from taking long.
QJsonObject entriesBefore(const QByteArray& bytes) {
    constexpr int kMostTries = 2000;
    int tries = 0;
    for (qsizetype end = bytes.lastIndexOf('}'); end > 0 && tries++ < kMostTries;
         end = bytes.lastIndexOf('}', end - 1)) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes.left(end + 1) + '}');
        if (document.isObject())
            return document.object();
    }
    return {};
}

} // namespace

PreferenceFile readPreferenceFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // Nothing can be read from it, nor written in its place until it has gone.
        setAsideDamagedFile(path);
        return {.wasDamaged = true};
    }
    const auto bytes = readFile(path);
    if (!bytes && !info.isFile())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.value_or(QByteArray()));
    if (document.isObject())
        return {.values = valuesOf(document.object())};
    setAsideDamagedFile(path);
    return {.values = valuesOf(entriesBefore(bytes.value_or(QByteArray()))), .wasDamaged = true};
}

QByteArray preferenceFileBytes(const PreferenceValues& values) {
    QJsonObject entries;
    for (const auto& [key, value] : values)
        entries.insert(key, std::visit(ToJson{}, value));
    return QJsonDocument(entries).toJson();
}

bool writePreferenceFile(const QString& path, const PreferenceValues& values) {
    return writeFileAtomically(path, preferenceFileBytes(values));
}

} // namespace quarn
