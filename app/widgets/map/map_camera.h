#pragma once

#include "app/geo/position.h"

#include <QList>
#include <QTransform>

namespace quarn {

/// Web Mercator: the world as the unit square, with the north-west at its origin.
QPointF toMercator(LatLng position);
LatLng fromMercator(QPointF point);

/// What a map view looks at.
struct MapCamera {
    static constexpr double kTileSize = 256;
    static constexpr double kMinZoom = 2;
    static constexpr double kMaxZoom = 19;

    LatLng center;
    double zoom = 13;
    /// How far the map is turned clockwise on the screen, in degrees.
    double rotation = 0;

    /// North up and as close as shows all `points`, of which there must be one, in `viewport`.
    static MapCamera fitting(const QList<LatLng>& points, QSizeF viewport, double padding = 30,
                             double maxZoom = 18);

    /// From Mercator coordinates to those of a view of that size.
    QTransform toView(QSizeF viewport) const;
    LatLng positionAt(QPointF point, QSizeF viewport) const;

    /// After the map has been dragged by `delta`.
    MapCamera panned(QPointF delta) const;
    /// Closer by `levels`, with the position under `anchor` staying in its place.
    MapCamera zoomed(double levels, QPointF anchor, QSizeF viewport) const;

    bool operator==(const MapCamera&) const = default;
};

} // namespace quarn
