#pragma once

#include "app/platform/devices/devices.h"

namespace quarn::devices {

bool hasCamera();
std::unique_ptr<CameraStream> openCamera(Callback onFrame, FailureCallback onFailure);

} // namespace quarn::devices
