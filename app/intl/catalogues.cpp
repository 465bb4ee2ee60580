/*
 * Reads translations from JSON resources and keeps one AppLocalizations per language until the
 * program ends. Preparing and looking up both go through loading, whose map of shared futures lets
 * each language be read once. Whoever asks first sets the launch policy: a thread of its own when
 * preparing, or the first get when looking up. The texts merge the language's own file with its
 * column of the shared kit words.
 */
#include "app/intl/catalogues.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <future>
#include <map>
#include <mutex>
#include <stdexcept>

// The linker drops the resources of a static library unless something names them, and the macro
// that does so works only outside namespaces.
static void registerCatalogueFiles() {
    Q_INIT_RESOURCE(catalogues);
}

namespace quarn {
namespace {

QJsonDocument readFile(const QString& baseName) {
    registerCatalogueFiles();
    QFile file(QStringLiteral(":/intl/%1.json").arg(baseName));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("There is no catalogue \"" + baseName.toStdString() + '"');
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) {
        throw std::runtime_error(
            QStringLiteral("%1.json, byte %2: %3")
                .arg(baseName, QString::number(error.offset), error.errorString())
                .toStdString());
    }
    return document;
}

TextForms formsOf(const QJsonValue& value) {
    // A plain string is the only form of its text, while an object lists plural forms. A missing
    // "other" or "one" becomes an empty string, whereas the remaining forms are set only if
    // present.
    if (!value.isObject()) {
        return {value.toString()};
    }
    TextForms forms{value[u"other"].toString(), value[u"one"].toString()};
    for (auto [name, form] :
         {std::pair{u"zero", &forms.zero}, {u"two", &forms.two}, {u"few", &forms.few}}) {
        if (value[name].isString()) {
            *form = value[name].toString();
        }
    }
    return forms;
}

AppLocalizations load(const QString& languageCode) {
    AppLocalizations localizations(languageCode);
    // The catalogue is read first, so a language without a file throws before the kit words are
    // touched.
    for (const auto read : {readCatalogue, readKitWords}) {
        for (CatalogueRow& row : read(languageCode)) {
            localizations.add(row.source, std::move(row.forms));
        }
    }
    return localizations;
}

/// Each language's catalogue, read or being read. A reading that failed fails again for each
/// caller.
std::shared_future<AppLocalizations> loading(const QString& languageCode, std::launch policy) {
    static std::mutex mutex;
    static std::map<QString, std::shared_future<AppLocalizations>> loaded;
    // Covers only the map and the creation of the future. The reading runs on its own thread or in
    // the caller's get, after the lock is released, so a slow language does not hold up another.
    const std::scoped_lock lock(mutex);
    auto found = loaded.find(languageCode);
    if (found == loaded.end()) {
        found = loaded.emplace(languageCode, std::async(policy, load, languageCode).share()).first;
    }
    return found->second;
}

} // namespace

std::vector<CatalogueRow> readCatalogue(const QString& languageCode) {
    const QJsonObject texts = readFile(languageCode).object();
    std::vector<CatalogueRow> rows;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        rows.push_back({text.key(), formsOf(text.value())});
    }
    return rows;
}

std::vector<CatalogueRow> readKitWords(const QString& languageCode) {
    const QJsonArray words = readFile(QStringLiteral("kit_words")).array();
    std::vector<CatalogueRow> rows;
    for (const QJsonValue word : words) {
        // The German wording is the key in every language; for "de" the same column gives both the
        // key and the text.
        rows.push_back({formsOf(word[u"de"]).other, formsOf(word[languageCode])});
    }
    return rows;
}

void prepareAppLocalizations(const Locale& locale) {
    // Dropping the returned future does not block here, because the map holds another share of its
    // state. The last future of a std::async task would wait for the thread in its destructor.
    loading(locale.languageCode, std::launch::async);
}

const AppLocalizations& lookupAppLocalizations(const Locale& locale) {
    // The shared state stays in the map, and the reference with it.
    return loading(locale.languageCode, std::launch::deferred).get();
}

} // namespace quarn
