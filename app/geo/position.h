#pragma once

namespace quarn {

/// A position in degrees (WGS 84).
struct LatLng {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const LatLng&) const = default;
};

/// The great-circle distance.
double calculateDistanceKilometers(LatLng from, LatLng to);

} // namespace quarn
