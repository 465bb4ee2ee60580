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

std::vector<MapLine> routeLines(const QList<LogbookWaypoint>& points, const QColor& color) {
    std::vector<MapLine> lines;
    for (const LogbookWaypoint& point : points) {
        if (point.start || lines.empty())
            lines.push_back({.color = color});
        lines.back().points.append(point.position);
    }
    return lines;
}

} // namespace quarn
