#pragma once

#include "app/widgets/map/map_camera.h"

#include <QColor>
#include <QPolygonF>

#include <vector>

class QPainter;

namespace quarn {

class TileStore;

/// A line through positions or, with a `fill`, the outline of an area.
struct MapLine {
    QList<LatLng> points;
    QColor color;
    double width = 5;
    QColor fill;
};

/// The points of lines on the world map (`toMercator`), kept from one build to the next: a
/// recording grows by a point at a time, and working out all of its thousands again at every fix
/// took a millisecond.
class WorldLines {
public:
    /// For each line; what is known of the line in the same place before is used again, as far as
    /// the points are the same.
    std::vector<QPolygonF> of(const std::vector<MapLine>& lines);

private:
    std::vector<std::pair<QList<LatLng>, QPolygonF>> m_known;
};

/// Paints the tiles in view and asks for the missing ones; a coarser tile stands in meanwhile.
void paintTiles(QPainter& painter, QSizeF viewport, const MapCamera& camera, TileStore& tiles);
/// `world` holds the line's points on the world map.
void paintLine(QPainter& painter, QSizeF viewport, const MapCamera& camera, const MapLine& line,
               const QPolygonF& world);

} // namespace quarn
