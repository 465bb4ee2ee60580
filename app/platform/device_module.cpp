#include "app/platform/device_module.h"

#include "core/log.h"
#include "core/paths.h"

#include <QLibrary>

namespace quarn {
namespace {

const devices::Module* load() {
    QLibrary library(moduleDirectory() + "/devices");
    const auto entry = reinterpret_cast<devices::Entry>(library.resolve(devices::kEntryName));
    const devices::Module* const module = entry ? entry(devices::kVersion) : nullptr;
    if (!module)
        logWarning("Without the module of devices there is no sound, video, camera, QR code or "
                   "position: " +
                   (entry ? QString("it belongs to another version") : library.errorString()));
    return module;
}

} // namespace

const devices::Module* deviceModule() {
    static const devices::Module* const module = load();
    return module;
}

} // namespace quarn
