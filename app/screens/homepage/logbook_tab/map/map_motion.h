#pragma once

#include "app/geo/position.h"
#include "core/clock.h"

namespace quarn {

/// The initial great-circle bearing, in degrees from 0 to under 360.
double calculateBearing(LatLng from, LatLng to);

/// Where the car is shown, and where it points.
struct SmoothData {
    LatLng position;
    double bearing = 0;

    bool operator==(const SmoothData&) const = default;
};

/// Glides from fix to fix in the time that lay between the last two. All maps share one, so a map
/// that opens goes on with the movement that another was showing.
class SmoothTracking {
public:
    /// Heads for `target`; if that is far away, it is there at once.
    void follow(const SmoothData& target);
    void jumpTo(const SmoothData& target);

    SmoothData shown() const;
    /// How long the movement still lasts.
    Milliseconds remaining() const;

private:
    SmoothData m_from;
    SmoothData m_to;
    Milliseconds m_startedAt{};
    Milliseconds m_duration{};
};

/// The camera on its way from the map box (`progress` 0) to the full page (1).
struct MapCameraTransition {
    double zoom = 0;
    /// Of the map, clockwise: at the end, a live map has the direction of travel pointing up.
    double rotation = 0;

    static MapCameraTransition at(double progress, bool live, double bearing);
};

} // namespace quarn
