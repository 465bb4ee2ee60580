/*
 * Writes a desktop entry that names this program as the handler of a URL scheme. `registerScheme`
 * builds the whole text, compares it with the file on disk and writes only when they differ. The
 * program's path passes through two layers of quoting, first `quotedWord` and then `escapedValue`,
 * since a reader undoes them in the opposite order.
 */
#include "app/platform/linux/desktop_entry.h"

#include "core/files.h"

#include <QProcess>
#include <QStandardPaths>

namespace quarn {
namespace {

// The backslash has to come first, or those added for line breaks would be doubled as well.
QString escapedValue(QString value) {
    return value.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

/// One word of the "Exec" line, which has its own quoting beneath that of all values.
QString quotedWord(QString word) {
    // The backslash leads here for the same reason. With both layers, /opt/a$b becomes "/opt/a\$b"
    // and then "/opt/a\\$b" in the file. A percent sign is doubled, since a single one starts a
    // field code such as %u.
    for (const QChar special : {u'\\', u'"', u'`', u'$'})
        word.replace(special, QString('\\') + special);
    return '"' + word.replace('%', "%%") + '"';
}

} // namespace

DesktopEntryRegistry::DesktopEntryRegistry(QString applicationsDirectory, QString program,
                                           QString icon)
    : m_directory(std::move(applicationsDirectory)),
      m_program(std::move(program)),
      m_icon(std::move(icon)) {}

void DesktopEntryRegistry::registerScheme(const QString& scheme) {
    // The three values go into one call of `arg`, which fills all places in a single pass, so a
    // "%2" within the program's path is not taken for a place. The "%u" has no digit and stays for
    // the desktop to replace with the link.
    const QByteArray entry =
        QString("[Desktop Entry]\n"
                "Type=Application\n"
                "Name=Vumbel\n"
                "Exec=%1 %u\n"
                "Icon=%2\n"
                "NoDisplay=true\n"
                "MimeType=x-scheme-handler/%3;\n")
            .arg(escapedValue(quotedWord(m_program)), escapedValue(m_icon), scheme)
            .toUtf8();
    const QString path = m_directory + "/vumbel.desktop";
    // An unchanged entry costs neither a write nor a run of the database tool at each start.
    if (readFile(path) == entry)
        return;
    writeRequestedFile(path, entry);
    if (const QString tool = QStandardPaths::findExecutable("update-desktop-database");
        !tool.isEmpty())
        QProcess::startDetached(tool, {"--quiet", m_directory});
}

} // namespace quarn
