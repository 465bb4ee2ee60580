#pragma once

#include "ui/tree/geometry.h"

#include <QImage>

#include <functional>

class QPainter;

namespace quarn {

class Node;

using PaintFunction = std::function<void(QPainter&)>;

/// Paints what `content` paints within `bounds` as one picture: faded as a whole, and, with a
/// `mask`, cut off smoothly at its edge.
void paintLayer(QPainter& painter, const QRectF& bounds, double opacity, const QPainterPath* mask,
                const PaintFunction& content);

/// Paints `content` cut off at a rounded rectangle.
void paintClipped(QPainter& painter, const QRectF& rect, const Radii& radii,
                  const PaintFunction& content);

/// What `content` paints from (0, 0) to `size`, on a transparent ground.
QImage paintToImage(QSizeF size, double pixelRatio, const PaintFunction& content);

/// A picture of a node as it looks now.
QImage snapshotOf(Node& node);

/// Paints the shadow of a shape that floats `elevation` above the surface.
void paintShadow(QPainter& painter, const QRectF& rect, const Radii& radii, double elevation);
/// All that such a shadow covers.
QRectF shadowBounds(const QRectF& rect, double elevation);

} // namespace quarn
