#pragma once

#include "app/platform/devices/devices.h"

namespace quarn::devices {

/// Tells of each change of state, length and error.
std::unique_ptr<Player> createSoundPlayer(Callback onChange);
/// Tells of each change of state and position, of each error and of each picture.
std::unique_ptr<Player> createVideoPlayer(Callback onChange);

} // namespace quarn::devices
