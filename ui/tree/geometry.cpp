/*
 * Does the arithmetic of layout and painting: rounded shapes, conversion between logical and
 * device pixels, lengths along an axis, and the sizes a child may take. The functions keep no
 * state and return new values. Radii are fitted to their shape before a path is drawn, and limits
 * on sizes go through `bounded`, which turns an infinite result into a finite one.
 */
#include "ui/tree/geometry.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

double bounded(double value, double minimum, double maximum) {
    // The minimum is applied last and so wins over a smaller maximum. An infinite value with
    // bounds 20 and infinity gives 20.
    const double result = std::max(minimum, std::min(value, maximum));
    if (std::isfinite(result))
        return result;
    return std::isfinite(minimum) ? minimum : 0;
}

} // namespace

Radii Radii::grown(double distance) const {
    const auto grow = [distance](double radius) {
        // A square corner stays square at any distance, and a round one shrinks to 0 at most.
        return radius > 0 ? std::max(0.0, radius + distance) : 0;
    };
    return {grow(topLeft), grow(topRight), grow(bottomRight), grow(bottomLeft)};
}

Radii Radii::fitted(QSizeF size) const {
    const double width = std::max(topLeft + topRight, bottomLeft + bottomRight);
    const double height = std::max(topLeft + bottomLeft, topRight + bottomRight);
    // With no radius on either edge there is nothing to scale, and the division below would be by
    // zero.
    if (width <= 0)
        return *this;
    // One factor for all corners keeps their proportions. Radii of 1000 on 80 by 24 give min(0.04,
    // 0.012), so 12 each; the upper limit of 1 keeps small radii as they are.
    const double scale = std::clamp(std::min(size.width() / width, size.height() / height), 0., 1.);
    return {topLeft * scale, topRight * scale, bottomRight * scale, bottomLeft * scale};
}

QPainterPath roundedPath(const QRectF& rect, const Radii& radii) {
    const Radii fit = radii.fitted(rect.size());
    QPainterPath path;
    const auto corner = [&](QPointF at, double radius, QPointF inwards, double startAngle) {
        if (radius > 0)
            path.arcTo(QRectF(at, at + inwards * 2 * radius).normalized(), startAngle, -90);
        else
            path.lineTo(at);
    };
    path.moveTo(rect.left(), rect.top() + fit.topLeft);
    corner(rect.topLeft(), fit.topLeft, {1, 1}, 180);
    corner(rect.topRight(), fit.topRight, {-1, 1}, 90);
    corner(rect.bottomRight(), fit.bottomRight, {-1, -1}, 0);
    corner(rect.bottomLeft(), fit.bottomLeft, {1, -1}, 270);
    path.closeSubpath();
    return path;
}

QRect devicePixelsOf(const QRectF& area, double ratio) {
    // Rounds outwards: 10 to 15 at a ratio of 1.5 is 15 to 22.5, which touches pixels 15 to 22.
    // Converting back can therefore give a larger area.
    return QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
}

QRectF logicalAreaOf(const QRect& pixels, double ratio) {
    return {QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio};
}

QPainterPath outlinePath(const QRectF& rect, const Radii& radii, double width) {
    const Radii fit = radii.fitted(rect.size());
    QPainterPath band = roundedPath(rect, fit);
    // Taking `width` off the radii as drawn keeps both edges concentric: 12 outside and a width of
    // 2 give 10 inside. The odd-even rule then leaves the inner shape unfilled.
    band.addPath(roundedPath(rect.adjusted(width, width, -width, -width), fit.grown(-width)));
    band.setFillRule(Qt::OddEvenFill);
    return band;
}

QPointF Alignment::position(QSizeF inner, QSizeF outer) const {
    // Negative if `inner` is the larger; centred, it then sticks out equally on both sides.
    const QSizeF free = outer - inner;
    return {free.width() * (x + 1) / 2, free.height() * (y + 1) / 2};
}

double along(Axis axis, QSizeF size) {
    return axis == Axis::horizontal ? size.width() : size.height();
}

double along(Axis axis, QPointF point) {
    return axis == Axis::horizontal ? point.x() : point.y();
}

double across(Axis axis, QSizeF size) {
    return along(axis, size.transposed());
}

QSizeF sizeOn(Axis axis, double main, double cross) {
    return axis == Axis::horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
}

QPointF pointOn(Axis axis, double main, double cross) {
    return axis == Axis::horizontal ? QPointF(main, cross) : QPointF(cross, main);
}

Constraints Constraints::tight(QSizeF size) {
    return between(size, size);
}

Constraints Constraints::between(QSizeF smallest, QSizeF biggest) {
    return {smallest.width(), biggest.width(), smallest.height(), biggest.height()};
}

QSizeF Constraints::constrain(QSizeF size) const {
    return {bounded(size.width(), minWidth, maxWidth),
            bounded(size.height(), minHeight, maxHeight)};
}

Constraints Constraints::deflated(const Insets& insets) const {
    const QSizeF taken(insets.horizontal(), insets.vertical());
    // An infinite maximum stays infinite, and insets larger than the space leave 0 rather than a
    // negative size.
    return between((smallest() - taken).expandedTo({0, 0}), (biggest() - taken).expandedTo({0, 0}));
}

Constraints Constraints::within(const Constraints& outer) const {
    const QSizeF least = outer.constrain(smallest());
    // The maximum is raised to the minimum if need be: 0 to 50 within 100 to 200 gives exactly
    // 100.
    return between(least, biggest().boundedTo(outer.biggest()).expandedTo(least));
}

} // namespace quarn
