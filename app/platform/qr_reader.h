#pragma once

#include "core/task.h"

#include <QImage>

namespace quarn {

/// The text of a QR code somewhere in the picture, if there is one. Works off the UI thread.
Task<std::optional<QString>> readQrCode(QImage picture);

} // namespace quarn
