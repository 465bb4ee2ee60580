/*
 * Eases a progress along a Bézier curve and blends numbers and geometry, the compound shapes by
 * way of their parts.
 */
#include "ui/animation/curves.h"

#include <algorithm>

namespace quarn {
namespace {

double bezier(double first, double second, double t) {
    // The end points are fixed at 0 and 1, which leaves three of the four Bézier terms.
    return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
}

} // namespace

double Curve::operator()(double progress) const {
    if (progress <= 0 || progress >= 1 || (x1 == y1 && x2 == y2))
        return std::clamp(progress, 0.0, 1.0);
    // Finds the parameter whose x is `progress` by halving, about 20 times, then takes its y. This
    // needs x to rise throughout, as it does with `x1` and `x2` within 0 to 1.
    double low = 0;
    double high = 1;
    while (high - low > 1e-6) {
        const double middle = (low + high) / 2;
        (bezier(x1, x2, middle) < progress ? low : high) = middle;
    }
    return bezier(y1, y2, low);
}

double interval(double progress, double begin, double end) {
    return std::clamp((progress - begin) / (end - begin), 0.0, 1.0);
}

double mix(double a, double b, double t) {
    return a * (1 - t) + b * t;
}

QPointF mix(QPointF a, QPointF b, double t) {
    return a * (1 - t) + b * t;
}

QSizeF mix(QSizeF a, QSizeF b, double t) {
    return a * (1 - t) + b * t;
}

QRectF mix(const QRectF& a, const QRectF& b, double t) {
    return {mix(a.topLeft(), b.topLeft(), t), mix(a.size(), b.size(), t)};
}

Radii mix(const Radii& a, const Radii& b, double t) {
    return {mix(a.topLeft, b.topLeft, t), mix(a.topRight, b.topRight, t),
            mix(a.bottomRight, b.bottomRight, t), mix(a.bottomLeft, b.bottomLeft, t)};
}

} // namespace quarn
