/*
 * Converts between positions on earth, the Mercator unit square and the pixels of a view. `toView`
 * holds the one formula for the last step; `positionAt` inverts it, and `panned` and `zoomed`
 * build on that. No camera is changed in place: each operation returns a new one.
 */
#include "app/widgets/map/map_camera.h"

#include <QPolygonF>
#include <QtMath>

#include <numbers>

namespace quarn {
namespace {

using std::numbers::pi;

/// Where the square ends.
constexpr double kMaxLatitude = 85.05112878;

} // namespace

QPointF toMercator(LatLng position) {
    // At a pole `atanh` would be infinite; the limit keeps y within 0 to 1. Latitude 0 and
    // longitude 0 give (0.5, 0.5).
    const double latitude =
        qDegreesToRadians(std::clamp(position.latitude, -kMaxLatitude, kMaxLatitude));
    return {0.5 + std::clamp(position.longitude, -180.0, 180.0) / 360,
            0.5 - std::atanh(std::sin(latitude)) / (2 * pi)};
}

LatLng fromMercator(QPointF point) {
    const double y = std::clamp(point.y(), 0.0, 1.0);
    return {qRadiansToDegrees(std::asin(std::tanh((0.5 - y) * 2 * pi))),
            (std::clamp(point.x(), 0.0, 1.0) - 0.5) * 360};
}

MapCamera MapCamera::fitting(const QList<LatLng>& points, QSizeF viewport, double padding,
                             double maxZoom) {
    QPolygonF projected;
    std::ranges::transform(points, std::back_inserter(projected), toMercator);
    const QRectF bounds = projected.boundingRect();
    const QSizeF room = (viewport - QSizeF(2 * padding, 2 * padding)).expandedTo({1, 1});
    // The tighter direction decides. Bounds 0.5 wide in 512 pixels give 1/1024, times 256 is 1/4,
    // so zoom 2. A single point has no extent and takes `maxZoom`, since the logarithm of 0 is not
    // finite.
    const double worldsPerPixel =
        std::max(bounds.width() / room.width(), bounds.height() / room.height());
    const double zoom = worldsPerPixel > 0 ? -std::log2(worldsPerPixel * kTileSize) : maxZoom;
    return {fromMercator(bounds.center()), std::clamp(zoom, kMinZoom, maxZoom)};
}

QTransform MapCamera::toView(QSizeF viewport) const {
    const QPointF middle = toMercator(center);
    const double worldSize = kTileSize * std::exp2(zoom);
    // These apply to a point from the last call to the first: centre to the origin, scale, turn,
    // then move to the middle of the view.
    return QTransform()
        .translate(viewport.width() / 2, viewport.height() / 2)
        .rotate(rotation)
        .scale(worldSize, worldSize)
        .translate(-middle.x(), -middle.y());
}

LatLng MapCamera::positionAt(QPointF point, QSizeF viewport) const {
    return fromMercator(toView(viewport).inverted().map(point));
}

MapCamera MapCamera::panned(QPointF delta) const {
    // In a view of size 0 the centre lies at the origin, so a drag of 10 pixels to the right
    // centres what was 10 pixels to the left.
    return {positionAt(-delta, {0, 0}), zoom, rotation};
}

MapCamera MapCamera::zoomed(double levels, QPointF anchor, QSizeF viewport) const {
    // Centres on the anchor's position at the new zoom first; the pan then takes it from the
    // middle back to the anchor.
    const MapCamera onAnchor{positionAt(anchor, viewport),
                             std::clamp(zoom + levels, kMinZoom, kMaxZoom), rotation};
    return onAnchor.panned(anchor - QRectF({}, viewport).center());
}

} // namespace quarn
