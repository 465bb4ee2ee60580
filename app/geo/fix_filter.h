#pragma once

#include "app/geo/position.h"

#include <optional>

namespace quarn {

/// What the filter looks at of a position fix.
struct MeasuredPosition {
    LatLng position;
    std::optional<double> accuracyMeters;
    std::optional<double> metersPerSecond;
};

/// How far the car must have moved before a slow fix counts.
inline constexpr double kRecordingDistanceMeters = 20;
inline constexpr double kPreviewDistanceMeters = 2;

/// Whether `fix` shows real movement since the last accepted fix rather than noise. Without such a
/// fix, any that is accurate enough passes.
bool acceptsFix(const MeasuredPosition& fix, const std::optional<MeasuredPosition>& lastAccepted,
                double minDistanceMeters);

} // namespace quarn
