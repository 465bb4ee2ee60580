#pragma once

#include "app/widgets/map/map_camera.h"

#include <QColor>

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

/// Paints the tiles in view and asks for the missing ones; a coarser tile stands in meanwhile.
void paintTiles(QPainter& painter, QSizeF viewport, const MapCamera& camera, TileStore& tiles);
void paintLine(QPainter& painter, QSizeF viewport, const MapCamera& camera, const MapLine& line);

} // namespace quarn
