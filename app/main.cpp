#include "app/main.h"

#include "app/platform/platform.h"

#include <QWidget>

namespace quarn {

std::unique_ptr<QWidget> createApplication(Platform& platform, const QStringList&) {
    platform.urlSchemes.registerScheme("quarn");
    platform.windowFrame.setMinimumSize({400, 350});
    platform.windowFrame.setSize({1280, 720});
    platform.windowFrame.center();
    return std::make_unique<QWidget>();
}

} // namespace quarn
