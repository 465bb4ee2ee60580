/*
 * Computes bearings, the car's glide between two fixes and the camera's way to the full page. A
 * glide is stored as two ends, a start time and a duration, and shown() works out the current
 * place from the clock, so nothing has to tick. Bearings are turned the shorter way round
 * throughout.
 */
#include "app/screens/homepage/logbook_tab/map/map_motion.h"

#include <QtMath>

namespace quarn {
namespace {

/// About 50 m.
constexpr double kLongestGlideDegrees = 5e-4;

// Adding 360 once suffices because callers pass no less than -360.
double normalized(double degrees) {
    return std::fmod(degrees + 360, 360);
}

/// The same turn, the shorter way round.
double shortest(double degrees) {
    return std::remainder(degrees, 360);
}

} // namespace

double calculateBearing(LatLng from, LatLng to) {
    const double first = qDegreesToRadians(from.latitude);
    const double second = qDegreesToRadians(to.latitude);
    const double east = qDegreesToRadians(to.longitude - from.longitude);
    return normalized(qRadiansToDegrees(std::atan2(
        std::sin(east) * std::cos(second),
        std::cos(first) * std::sin(second) - std::sin(first) * std::cos(second) * std::cos(east))));
}

void SmoothTracking::follow(const SmoothData& target) {
    if (target == m_to)
        return;
    // Must be read before the times change, so that a new glide starts where the car is now seen.
    const SmoothData here = shown();
    if (std::abs(target.position.latitude - here.position.latitude) > kLongestGlideDegrees ||
        std::abs(target.position.longitude - here.position.longitude) > kLongestGlideDegrees)
        return jumpTo(target);
    const Milliseconds now = Clock::current().elapsed();
    const Milliseconds pause = now - std::exchange(m_startedAt, now);
    // A fix after 1.2 s glides for 1200 ms, after 0.2 s for 500 ms and after 2.8 s for 2500 ms. A
    // pause over 3 s counts as a gap and gets 1000 ms.
    m_duration = pause > 3s ? 1000ms : std::clamp(pause, 500ms, 2500ms);
    m_from = here;
    m_to = target;
}

void SmoothTracking::jumpTo(const SmoothData& target) {
    m_to = target;
    m_startedAt = Clock::current().elapsed();
    m_duration = 0ms;
}

SmoothData SmoothTracking::shown() const {
    const Milliseconds left = remaining();
    // Also keeps the division below from meeting a zero duration after a jump.
    if (left == 0ms)
        return m_to;
    const double share = 1 - double(left.count()) / double(m_duration.count());
    return {{std::lerp(m_from.position.latitude, m_to.position.latitude, share),
             std::lerp(m_from.position.longitude, m_to.position.longitude, share)},
            normalized(m_from.bearing + share * shortest(m_to.bearing - m_from.bearing))};
}

Milliseconds SmoothTracking::remaining() const {
    return std::max(0ms, m_startedAt + m_duration - Clock::current().elapsed());
}

MapCameraTransition MapCameraTransition::at(double progress, bool live, double bearing) {
    // Live with bearing 270, the shorter turn is -90, so the rotation is 45 halfway and 90 at the
    // end, where 270 + 90 points up.
    return {.zoom = std::lerp(14.0, live ? 19.0 : 17.0, progress),
            .rotation = live ? -shortest(bearing) * progress : 0};
}

} // namespace quarn
