#include "app/platform/download.h"

#include "app/platform/platform.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/log.h"

#include <QUrl>

namespace quarn {

Task<> downloadAndSavePdf(Platform& platform, QByteArray bytes, QString fileName) {
    if (!fileName.endsWith(".pdf", Qt::CaseInsensitive))
        fileName += ".pdf";
    try {
        QString path = (co_await platform.fileDialogs.chooseFileToSave(fileName)).value_or("");
        if (path.isEmpty())
            co_return;
        if (path.startsWith("file://"))
            path = QUrl(path).toLocalFile();
        if (!writeFileAtomically(path, bytes))
            throw Failure("Could not write " + path);
        platform.opener.openFile(path);
    } catch (const std::exception& failure) {
        logError(QString("Save failed: ") + failure.what());
    }
}

} // namespace quarn
