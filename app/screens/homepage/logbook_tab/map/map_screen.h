#pragma once

#include "app/provider/logbook_tracking_result.h"
#include "app/widgets/map/map_painting.h"
#include "ui/tree/component.h"

namespace quarn {

/// The map box of a drive: its route or, while the recorder follows it, the live position.
struct MapScreen {
    static constexpr double kHeight = 200;

    std::vector<MapLine> lines;
    /// Shows the whole route in place of following the position.
    bool fitToRoute = false;
    /// A tap opens the same map as a page.
    bool openable = false;

    Element build(Context& context) const;
};

/// Lies over a `MapScreen` that has no route: while it loads a spinner, else a note.
struct MissingTrackOverlay {
    bool loading = false;

    Element build(Context& context) const;
};

/// One line for each segment of a drive.
std::vector<MapLine> routeLines(const QList<LogbookWaypoint>& points, const QColor& color);

/// The lines of a recording, which grows only at its end: each call reads only the waypoints that
/// came since the one before, unless `recording` tells of another. A recording of 10,000 is so not
/// read whole at every fix.
class RouteLines {
public:
    const std::vector<MapLine>& of(const QList<LogbookWaypoint>& points, const QColor& color,
                                   int recording);

private:
    std::vector<MapLine> m_lines;
    /// How many of the points the lines hold.
    qsizetype m_count = 0;
    int m_recording = 0;
};

} // namespace quarn
