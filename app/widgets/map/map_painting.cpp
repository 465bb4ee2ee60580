/*
 * Paints a map's tiles and lines for a given camera. `paintTiles` picks the tile level and the
 * range in view, and `paintTile` draws each one, from a coarser tile while its own is missing.
 * `WorldLines` keeps the lines in Mercator coordinates between calls, so that `paintLine` only has
 * to map them to the view.
 */
#include "app/widgets/map/map_painting.h"

#include "app/widgets/map/tile_store.h"

#include <QPainter>

namespace quarn {
namespace {

constexpr int kCoarserLevels = 4;
/// Corners closer to each other than this many pixels are not told apart.
constexpr double kFinestDetail = 2;

void paintTile(QPainter& painter, const QRectF& target, TileId tile, TileStore& tiles) {
    TileId shown = tile;
    QImage image = tiles.find(shown);
    if (image.isNull())
        tiles.request(tile);
    // Coarser tiles are looked up but not requested. For a tile of zoom 15 the search ends at 11,
    // for one of zoom 2 at 0.
    while (image.isNull() && shown.zoom > std::max(tile.zoom - kCoarserLevels, 0)) {
        shown = shown.parent();
        image = tiles.find(shown);
    }
    // Cuts the tile's part out of the image found: from one level up, with 256 pixels a side, that
    // is 128 by 128. If none was found the image is null, and `drawImage` draws nothing.
    const double scale = image.width() / shown.area().width();
    const QRectF part = tile.area().translated(-shown.area().topLeft());
    painter.drawImage(target, image, QRectF(part.topLeft() * scale, part.size() * scale));
}

QPolygonF project(const QPolygonF& world, const QTransform& toView) {
    QPolygonF corners;
    corners.reserve(world.size());
    for (const QPointF& point : world) {
        const QPointF corner = toView.map(point);
        // The first and last corners stay whatever the distance. The others are measured from the
        // last one kept, so many tiny steps still add up to a corner.
        if (corners.isEmpty() || &point == &world.back() ||
            (corner - corners.back()).manhattanLength() >= kFinestDetail)
            corners.append(corner);
    }
    return corners;
}

/// Stroking is what costs, so the stretches outside `view` are left out.
void strokeVisible(QPainter& painter, const QPolygonF& corners, const QRectF& view) {
    qsizetype start = 0;
    for (qsizetype end = 1; end <= corners.size(); ++end) {
        // The rectangle grows by one pixel because a level or upright segment has an empty one,
        // which intersects nothing. When `end` reaches the size this is false, so the last stretch
        // is stroked too.
        const bool goesOn =
            end < corners.size() &&
            view.intersects(
                QRectF(corners[end - 1], corners[end]).normalized().adjusted(0, 0, 1, 1));
        if (goesOn)
            continue;
        // Of corners 0 to 5 with the segment from 2 to 3 out of view, 0 to 2 and 3 to 5 are
        // stroked. A lone corner has no segment.
        if (end - start > 1)
            painter.drawPolyline(corners.constData() + start, static_cast<int>(end - start));
        start = end;
    }
}

} // namespace

std::vector<QPolygonF> WorldLines::of(const std::vector<MapLine>& lines) {
    m_known.resize(lines.size());
    std::vector<QPolygonF> world;
    for (size_t index = 0; index < lines.size(); ++index) {
        const QList<LatLng>& points = lines[index].points;
        // `known` holds the projection of `before`, point for point, so both must be updated
        // together. Lines are matched by index: one that moves in the list is compared with
        // another line's points.
        auto& [before, known] = m_known[index];
        qsizetype same = 0;
        const qsizetype most = std::min(points.size(), before.size());
        // Only the points from the first difference on are converted: a line of 1000 points that
        // gains one at its end costs one `toMercator`.
        while (same < most && points[same] == before[same])
            ++same;
        // Reserved first, a list that the last frame still holds is copied once, not twice.
        known.reserve(points.size());
        known.resize(same);
        for (qsizetype point = same; point < points.size(); ++point)
            known.append(toMercator(points[point]));
        before = points;
        world.push_back(known);
    }
    return world;
}

void paintTiles(QPainter& painter, QSizeF viewport, const MapCamera& camera, TileStore& tiles) {
    // Zoom 13.4 draws the tiles of level 13 about 338 pixels wide, 13.6 those of level 14 about
    // 194.
    const int zoom = qRound(std::clamp(camera.zoom, 0.0, MapCamera::kMaxZoom));
    const int count = 1 << zoom;
    // On a turned map this is the upright rectangle around the view, so the view's corners are
    // covered too.
    const QRectF seen = camera.toView(viewport).inverted().mapRect(QRectF({}, viewport));
    const auto indexAt = [count](double at) {
        return int(std::clamp(at * count, 0.0, count - 1.0));
    };

    // Tiles are placed before the turn and on whole pixels, so that no seam shows between them.
    const QTransform upright = MapCamera{camera.center, camera.zoom}.toView({0, 0});
    painter.save();
    painter.translate(QRectF({}, viewport).center().toPoint());
    painter.rotate(camera.rotation);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = indexAt(seen.top()); y <= indexAt(seen.bottom()); ++y) {
        for (int x = indexAt(seen.left()); x <= indexAt(seen.right()); ++x) {
            const TileId tile{zoom, x, y};
            const QRectF target = upright.mapRect(tile.area());
            paintTile(painter,
                      QRectF(target.topLeft().toPoint(), QPointF(target.bottomRight().toPoint())),
                      tile, tiles);
        }
    }
    painter.restore();
}

void paintLine(QPainter& painter, QSizeF viewport, const MapCamera& camera, const MapLine& line,
               const QPolygonF& world) {
    // `world` must be the projection of this same `line`, as `WorldLines::of` returns it at the
    // line's index.
    const QPolygonF corners = project(world, camera.toView(viewport));
    if (line.fill.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(line.fill);
        painter.drawPolygon(corners);
    }
    painter.setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The view is widened because a line just outside it still reaches in with half its width.
    strokeVisible(painter, corners, QRectF({}, viewport) + QMarginsF(1, 1, 1, 1) * line.width);
}

} // namespace quarn
