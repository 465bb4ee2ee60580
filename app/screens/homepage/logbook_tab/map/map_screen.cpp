/*
 * Puts the drive map into a box of fixed height that can open into a full page, provides the veil
 * for drives without a track, and turns waypoints into lines. A waypoint marked as start begins a
 * new line, so pauses leave gaps. RouteLines keeps the lines between calls and appends only the
 * new points.
 */
#include "app/screens/homepage/logbook_tab/map/map_screen.h"

#include "app/screens/homepage/logbook_tab/map/drive_map.h"
#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {

Element MapScreen::build(Context&) const {
    const Element box = SizedBox{kInfinite, kHeight, DriveMap{lines, fitToRoute}};
    if (!openable)
        return box;
    // The same lines go to both maps; only the full page's map gets fullScreen.
    return AnimatedHeroContainer{
        .page = Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Karte")}},
                         .body = DriveMap{lines, fitToRoute, /*fullScreen=*/true}},
        .child = box};
}

Element MissingTrackOverlay::build(Context&) const {
    const TextStyle style{.color = argb(0xFFFFFBFF), .size = 16, .weight = QFont::DemiBold};
    return Box{.width = kInfinite,
               .height = MapScreen::kHeight,
               // Over the map's light tiles only a deep veil lets the white text read.
               .color = Colors::veil,
               .alignment = Alignment::center,
               .child = loading ? Element(CircularProgress{.color = style.color})
                                : Text{intl("Keine Aufzeichnung"), style}};
}

// The first point opens a line even without its start mark. Five points with marks at 0 and 3 give
// lines of three and two points; no points give no lines.
std::vector<MapLine> routeLines(const QList<LogbookWaypoint>& points, const QColor& color) {
    std::vector<MapLine> lines;
    // Each line is made at its full length at once: grown a point at a time, a recording of
    // 10,000 points costs a chain of fresh, page-faulted copies at every fix.
    for (qsizetype start = 0; start < points.size();) {
        qsizetype end = start + 1;
        while (end < points.size() && !points[end].start)
            ++end;
        MapLine& line = lines.emplace_back(MapLine{.color = color});
        line.points.resize(end - start);
        for (LatLng& position : line.points)
            position = points[start++].position;
    }
    return lines;
}

const std::vector<MapLine>& RouteLines::of(const QList<LogbookWaypoint>& points,
                                           const QColor& color, int recording) {
    // The order of the checks matters: a count above 0 means that there is a last line with a last
    // point, and the size check keeps the index in range. Of the points already taken over only
    // the last is compared, so within one recording the list may only grow at its end. Another
    // recording, a shorter list or a new colour leads to a full rebuild.
    const bool grew = recording == m_recording && m_count > 0 && points.size() >= m_count &&
                      m_lines.front().color == color &&
                      points[m_count - 1].position == m_lines.back().points.back();
    m_recording = recording;
    if (!grew) {
        m_lines = routeLines(points, color);
        m_count = points.size();
        return m_lines;
    }
    // With 100 points taken over and 103 given, only three are appended.
    for (; m_count < points.size(); ++m_count) {
        if (points[m_count].start)
            m_lines.push_back({.color = color});
        m_lines.back().points.append(points[m_count].position);
    }
    return m_lines;
}

} // namespace quarn
