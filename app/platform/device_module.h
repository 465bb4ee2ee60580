#pragma once

#include "app/platform/devices/devices.h"

namespace quarn {

/// The module of sound, video, the camera, QR codes and positions, loaded from
/// `moduleDirectory()` on the first call. Null, and a warning in the log, if it cannot be loaded.
const devices::Module* deviceModule();

} // namespace quarn
