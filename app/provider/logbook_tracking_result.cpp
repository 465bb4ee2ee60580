/*
 * Adds points to a drive: recorded ones add up the distance as they come, while merely followed
 * ones pass through a window of two.
 */
#include "app/provider/logbook_tracking_result.h"

#include "app/geo/places.h"

namespace quarn {

std::optional<QString> LogbookWaypoint::localizedName() const {
    return nearestPlaceName(position);
}

void LogbookTrackingResult::addWaypoint(const LogbookWaypoint& waypoint) {
    // The points A, B, C, D with C as a start give AB + CD; the gap from B to C is left out.
    if (!waypoints.isEmpty() && !waypoint.start)
        kilometers += calculateDistanceKilometers(waypoints.back().position, waypoint.position);
    waypoints.append(waypoint);
}

void LogbookTrackingResult::addPreviewWaypoint(const LogbookWaypoint& waypoint) {
    previewWaypoints.append(waypoint);
    // The trim follows the append, so a third point pushes out the oldest.
    if (previewWaypoints.size() > 2)
        previewWaypoints.removeFirst();
}

} // namespace quarn
