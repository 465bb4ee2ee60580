/*
 * Applies the haversine formula to a sphere, written with cosines only.
 */
#include "app/geo/position.h"

#include <QtMath>

namespace quarn {

double calculateDistanceKilometers(LatLng from, LatLng to) {
    constexpr double earthDiameterKilometers = 12742;
    const auto cosine = [](double degrees) { return std::cos(qDegreesToRadians(degrees)); };
    const double haversine = 0.5 - cosine(to.latitude - from.latitude) / 2 +
                             cosine(from.latitude) * cosine(to.latitude) *
                                 (1 - cosine(to.longitude - from.longitude)) / 2;
    // Rounding can push the value slightly outside 0 to 1 for nearly opposite points, where asin
    // would return NaN.
    return earthDiameterKilometers * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
}

} // namespace quarn
