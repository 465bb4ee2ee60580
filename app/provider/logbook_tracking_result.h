#pragma once

#include "app/geo/position.h"
#include "core/date_time.h"

#include <QList>

#include <optional>

namespace quarn {

/// One point of a drive.
struct LogbookWaypoint {
    /// Begins a segment: no distance is counted from the point before it.
    bool start = false;
    LatLng position;
    std::optional<double> accuracyMeters;
    DateTime time;

    /// The nearest place, if one is near. Throws if the places cannot be read.
    std::optional<QString> localizedName() const;
};

/// A drive as far as it has been recorded.
struct LogbookTrackingResult {
    QList<LogbookWaypoint> waypoints;
    /// The last two points that were followed without recording.
    QList<LogbookWaypoint> previewWaypoints;
    double kilometers = 0;

    void addWaypoint(const LogbookWaypoint& waypoint);
    void addPreviewWaypoint(const LogbookWaypoint& waypoint);
};

} // namespace quarn
