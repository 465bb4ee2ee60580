/*
 * Checks a link or a path, and hands it to the desktop through the virtual `open` only when the
 * checks have passed.
 */
#include "app/platform/opener.h"

#include "core/web_address.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quarn {
namespace {

class SystemOpener : public Opener {
protected:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

bool Opener::openLink(const QString& link) {
    const QUrl url(link.trimmed());
    const QString scheme = url.scheme();
    // A web address must also name a host; mailto and tel links have none.
    const bool isWebPage = isWebAddress(url) && !url.host().isEmpty();
    return url.isValid() && (isWebPage || scheme == "mailto" || scheme == "tel") && open(url);
}

bool Opener::openFile(const QString& path) {
    const QFileInfo file(path);
    // False for a folder or a missing path, so neither reaches `open`.
    return file.isFile() && open(QUrl::fromLocalFile(file.absoluteFilePath()));
}

std::unique_ptr<Opener> createSystemOpener() {
    return std::make_unique<SystemOpener>();
}

} // namespace quarn
