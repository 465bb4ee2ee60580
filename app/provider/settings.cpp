/*
 * Looks a setting up in the environment, then among the values read from the asset, then takes its
 * default. Until `load` has run, the asset's values are absent and lookups skip straight to the
 * default.
 */
#include "app/provider/settings.h"

#include "core/paths.h"

#include <QRegularExpression>

namespace quarn {
namespace {

QHash<QString, QString>& loadedValues() {
    static QHash<QString, QString> values;
    return values;
}

} // namespace

QString Setting::value() const {
    // A variable that is set but empty still wins; the second argument counts only if there is
    // none.
    return qEnvironmentVariable(QByteArray("QUARN_").append(key).constData(),
                                loadedValues().value(key, fallback));
}

bool Setting::isSet() const {
    return qEnvironmentVariableIsSet(QByteArray("QUARN_").append(key).constData()) ||
           loadedValues().contains(key);
}

void Settings::load() {
    loadedValues() = parseDotEnv(QString::fromUtf8(readAsset("assets/.env")));
}

QHash<QString, QString> parseDotEnv(const QString& text) {
    // The branch reset `(?|` makes the value group 2 whichever quoting matched. A "#" begins a
    // comment only after white space: `export A="x # y" # note` gives "x # y" for A, and `A=b#c`
    // gives "b#c".
    static const QRegularExpression assignment(
        R"re(^(?:export\s+)?(\w+)\s*=\s*(?|"(.*?)"|'(.*?)'|(.*?))(?:(?:\s+|(?<=\s))#.*)?$)re");
    QHash<QString, QString> values;
    for (const QString& line : text.split('\n')) {
        // Lines that do not match are skipped, and the last of several lines with the same key
        // wins.
        if (const auto match = assignment.match(line.trimmed()); match.hasMatch())
            values.insert(match.captured(1), match.captured(2));
    }
    return values;
}

} // namespace quarn
