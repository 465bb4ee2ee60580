#pragma once

#include "app/widgets/map/map_painting.h"
#include "ui/tree/component.h"

namespace quarn {

/// An element that stays upright at a position.
struct MapMarker {
    LatLng position;
    QSizeF size{40, 40};
    /// The spot of the element that lies on the position, as shares of its size.
    QPointF anchor{0.5, 0.5};
    Element child;
};

enum class MapGestures {
    /// The pointer passes through the map.
    none,
    /// Drag and arrow keys; wheel, double click, plus and minus.
    panAndZoom,
    /// Dragging with Ctrl also turns the map.
    all,
};

/// A map of raster tiles that fills its space, with lines, markers and the attribution.
struct TileMap {
    /// The view goes here whenever this or `fitTo` changes; in between, the user may move it.
    MapCamera camera;
    /// If there are any, the view shows all of these positions instead.
    QList<LatLng> fitTo;
    MapGestures gestures = MapGestures::all;
    std::vector<MapLine> lines;
    std::vector<MapMarker> markers;
    std::function<void(LatLng)> onTap;

    StatePtr createState() const;
};

} // namespace quarn
