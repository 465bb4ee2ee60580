#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Shows what the camera sees, or that there is none, and looks for a QR code in it for as long as
/// it is in front. A code is reported once, until the camera has seen none or another.
struct QrScanner {
    std::function<void(const QString& text)> onCode;

    StatePtr createState() const;
};

} // namespace quarn
