#pragma once

#include "core/task.h"

#include <QString>

namespace quarn {

/// The text of the QR code on a practice area's gate.
struct BarrierQrPayload {
    QString keyCode;

    static BarrierQrPayload parse(const QString& text);
    bool isValid() const { return !keyCode.isEmpty(); }
};

enum class BarrierResult {
    opened,
    alreadyOpen,
    invalidPayload,
    deviceNotFound,
    connectionTimeout,
    transmissionTimeout,
    openFailed,
};

namespace BarrierOpener {

/// A desktop has no radio link to a gate, so a valid code gives `deviceNotFound`. It answers at
/// once, and so no two openings overlap.
Task<BarrierResult> open(const BarrierQrPayload& payload);

} // namespace BarrierOpener
} // namespace quarn
