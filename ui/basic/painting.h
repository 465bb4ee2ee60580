#pragma once

#include "ui/tree/geometry.h"

#include <QImage>
#include <QLinearGradient>

#include <functional>

class QPainter;

namespace quarn {

class Node;

using PaintFunction = std::function<void(QPainter&)>;
using ImageFunction = std::function<void(const QImage&)>;

/// Paints what `content` paints within `bounds` as one picture: faded as a whole, and, with a
/// `mask`, cut off smoothly at its edge.
void paintLayer(QPainter& painter, const QRectF& bounds, double opacity, const QPainterPath* mask,
                const PaintFunction& content);

/// A gradient from `from` to `to`, whose colours come out the same wherever it is painted.
QLinearGradient linearGradient(QPointF from, QPointF to);

/// Paints `content` cut off at a rounded rectangle.
void paintClipped(QPainter& painter, const QRectF& rect, const Radii& radii,
                  const PaintFunction& content);

/// What `content` paints from (0, 0) to `size`, on a transparent ground.
QImage paintToImage(QSizeF size, double pixelRatio, const PaintFunction& content);

/// Hands `draw` the picture that `paintToImage` would make, for drawing with `target`. The picture
/// lies in a buffer that the next one at its depth of nesting reuses, so it lives only during
/// `draw`, and nothing may keep a copy of it.
void withPassingImage(const QPainter& target, QSizeF size, double pixelRatio,
                      const PaintFunction& content, const ImageFunction& draw);

/// Lets a control lay its state layers over the fill of the box that makes its face and beneath
/// what that box holds, for as long as it lives: the control offers it while it paints its
/// children, and the box paints it between its fill and its children. So the texts on a card keep
/// their colours under the film.
class FaceFilm {
public:
    /// `film` paints in the coordinates of `face`.
    FaceFilm(const Node& face, PaintFunction film);
    ~FaceFilm();
    FaceFilm(const FaceFilm&) = delete;
    FaceFilm& operator=(const FaceFilm&) = delete;

    /// Paints what is offered to `face`, if anything.
    static void paintOn(const Node& face, QPainter& painter);

private:
    const Node& m_face;
    PaintFunction m_film;
    FaceFilm* m_outer;
};

/// A picture of a node as it looks now.
QImage snapshotOf(Node& node);

/// Paints the shadow of a shape that floats `elevation` above the surface.
void paintShadow(QPainter& painter, const QRectF& rect, const Radii& radii, double elevation);
/// All that such a shadow covers.
QRectF shadowBounds(const QRectF& rect, double elevation);

} // namespace quarn
