/*
 * Decodes the picture on a worker, or answers at once with no text when there is no module of
 * devices.
 */
#include "app/platform/qr_reader.h"

#include "app/platform/device_module.h"

namespace quarn {

Task<std::optional<QString>> readQrCode(QImage picture) {
    const devices::Module* const module = deviceModule();
    if (!module)
        return readyTask(std::optional<QString>());
    return runOnWorker([module, picture] { return module->readQrCode(picture); });
}

} // namespace quarn
