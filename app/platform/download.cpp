/*
 * Asks for a path, writes the PDF there and only then opens it; a cancelled dialog ends the task
 * without a trace.
 */
#include "app/platform/download.h"

#include "app/platform/platform.h"
#include "core/files.h"

#include <QUrl>

namespace quarn {

Task<> downloadAndSavePdf(Platform& platform, QByteArray bytes, QString fileName) {
    if (!fileName.endsWith(".pdf", Qt::CaseInsensitive))
        fileName += ".pdf";
    QString path = (co_await platform.fileDialogs.chooseFileToSave(fileName)).value_or("");
    if (path.isEmpty())
        co_return;
    if (path.startsWith("file://"))
        path = QUrl(path).toLocalFile();
    writeRequestedFile(path, bytes);
    platform.opener.openFile(path);
}

} // namespace quarn
