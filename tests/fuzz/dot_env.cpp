/*
 * Parses any text as settings and requires that none lacks a name or spans more than one line.
 */
#include "app/provider/settings.h"
#include "tests/fuzz/fuzzer.h"

void quarn::fuzz(const QByteArray& input) {
    const QHash<QString, QString> settings = parseDotEnv(QString::fromUtf8(input));
    for (const auto& [key, value] : settings.asKeyValueRange())
        require(!key.isEmpty() && !(key + value).contains('\n'), "a setting is one named line");
}
