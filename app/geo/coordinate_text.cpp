/*
 * Turns typed text into a position in degrees, ignoring blanks and expecting one comma.
 */
#include "app/geo/coordinate_text.h"

#include <QStringList>

#include <cmath>

namespace quarn {

std::optional<LatLng> parseLatLng(QString text) {
    const QStringList parts = text.remove(' ').split(',');
    bool hasLatitude = false;
    bool hasLongitude = false;
    // For a missing part, value() gives an empty string, whose conversion fails, so "47.07" alone
    // needs no earlier check.
    const LatLng point{parts.value(0).toDouble(&hasLatitude),
                       parts.value(1).toDouble(&hasLongitude)};
    // The text "nan" does convert, but fails these comparisons.
    const bool isOnEarth = std::abs(point.latitude) <= 90 && std::abs(point.longitude) <= 180;
    if (parts.size() != 2 || !hasLatitude || !hasLongitude || !isOnEarth)
        return std::nullopt;
    return point;
}

} // namespace quarn
