/*
 * Writes the drives as rows of an HTML table and prints it as a PDF into memory. Names and places
 * are escaped, as their special characters would otherwise be read as markup.
 */
#include "tools/stand_in/sample/logbook_pdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace quarn::stand_in {

QByteArray logbookPdf(const QString& learner, const QJsonArray& drives) {
    QString html = "<h1>Fahrtenbuch von " + learner.toHtmlEscaped() +
                   "</h1><table width=100% border=1 cellspacing=0 cellpadding=4>"
                   "<tr><th>Datum</th><th>Strecke</th><th>Start</th><th>Ende</th></tr>";
    for (const QJsonValue drive : drives) {
        const QDateTime date = QDateTime::fromString(drive["date"].toString(), Qt::ISODateWithMs);
        // One arg() call fills all four places at once, so a "%1" within a place name is not
        // replaced.
        html += QString("<tr><td>%1</td><td>%2</td><td>%3 km</td><td>%4 km</td></tr>")
                    .arg(date.toLocalTime().toString("dd.MM.yyyy HH:mm"),
                         drive["waypoints"].toVariant().toStringList().join(" - ").toHtmlEscaped(),
                         QString::number(drive["start_kilometers"].toInteger()),
                         QString::number(drive["end_kilometers"].toInteger()));
    }
    QTextDocument document;
    document.setHtml(html + "</table>");
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // The painting ends within print(), so the buffer can be read afterwards.
    document.print(&writer);
    return file.data();
}

} // namespace quarn::stand_in
