/*
 * Decides from accuracy, distance and speed whether a position fix counts as movement.
 */
#include "app/geo/fix_filter.h"

namespace quarn {
namespace {

constexpr double kWorstAccuracyMeters = 50;
constexpr double kDrivingMetersPerSecond = 2;
constexpr double kSmallestStepMeters = 1;

} // namespace

bool acceptsFix(const MeasuredPosition& fix, const std::optional<MeasuredPosition>& lastAccepted,
                double minDistanceMeters) {
    // A fix that reports no accuracy is refused, even as the first one.
    const bool isAccurate = fix.accuracyMeters && *fix.accuracyMeters <= kWorstAccuracyMeters;
    if (!isAccurate || !lastAccepted)
        return isAccurate;

    // With accuracies of 10 m and 15 m, a slow fix must have moved more than 25 m, even if
    // minDistanceMeters is 20. At 2 m/s or faster, anything above 1 m is enough.
    const double moved = 1000 * calculateDistanceKilometers(lastAccepted->position, fix.position);
    const double uncertainty = lastAccepted->accuracyMeters.value_or(0) + *fix.accuracyMeters;
    const bool isDriving = fix.metersPerSecond.value_or(0) >= kDrivingMetersPerSecond;
    return (moved > minDistanceMeters && moved > uncertainty) ||
           (isDriving && moved > kSmallestStepMeters);
}

} // namespace quarn
