/*
 * Searches the names and bytes of the profile's files, and a log, for given words.
 */
#include "tests/support/journey/traces.h"

#include "core/files.h"
#include "core/paths.h"

#include <QDirIterator>

namespace quarn::test {

QStringList storedFiles() {
    const QDir profile(applicationSupportDirectory());
    QStringList paths;
    QDirIterator files(profile.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << profile.relativeFilePath(files.next());
    // QDirIterator promises no order.
    paths.sort();
    return paths;
}

QStringList tracesOf(const QStringList& words, const std::string& log) {
    QMap<QString, QByteArray> places{{"the log", QByteArray::fromStdString(log)}};
    // The path goes before the bytes, so a word in a file's name counts, even where reading fails.
    for (const QString& path : storedFiles())
        places[path] = path.toUtf8() + readFile(applicationSupportPath(path)).value_or("");

    QStringList finds;
    for (const QString& word : words) {
        // Two bytes for each UTF-16 unit, in the machine's byte order: "admin" gives 10.
        const QByteArrayView wide(reinterpret_cast<const char*>(word.utf16()), 2 * word.size());
        for (const auto& [place, bytes] : places.asKeyValueRange()) {
            if (bytes.contains(word.toUtf8()) || bytes.contains(wide))
                finds << word + " in " + place;
        }
    }
    return finds;
}

} // namespace quarn::test
