#pragma once

#include "ui/tree/geometry.h"

namespace quarn {

/// An easing curve: the cubic Bézier from (0, 0) to (1, 1) with these two control points.
struct Curve {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    double operator()(double progress) const;
    /// The curve that looks, run backwards, as this one does forwards.
    constexpr Curve flipped() const { return {1 - x2, 1 - y2, 1 - x1, 1 - y1}; }
};

namespace Curves {
inline constexpr Curve linear{};
inline constexpr Curve ease{0.25, 0.1, 0.25, 1};
inline constexpr Curve easeIn{0.42, 0, 1, 1};
inline constexpr Curve easeOut{0, 0, 0.58, 1};
inline constexpr Curve easeInOut{0.42, 0, 0.58, 1};
inline constexpr Curve easeInCubic{0.55, 0.055, 0.675, 0.19};
inline constexpr Curve easeOutCubic{0.215, 0.61, 0.355, 1};
inline constexpr Curve easeInOutCubic{0.645, 0.045, 0.355, 1};
inline constexpr Curve easeOutBack{0.175, 0.885, 0.32, 1.275};
inline constexpr Curve fastOutSlowIn{0.4, 0, 0.2, 1};
inline constexpr Curve decelerate{1.0 / 3, 2.0 / 3, 2.0 / 3, 1};
} // namespace Curves

/// 0 until `progress` reaches `begin`, 1 from `end` on, and rising evenly in between.
double interval(double progress, double begin, double end);

/// The value that lies the share `t` of the way from `a` to `b`.
double mix(double a, double b, double t);
QPointF mix(QPointF a, QPointF b, double t);
QSizeF mix(QSizeF a, QSizeF b, double t);
QRectF mix(const QRectF& a, const QRectF& b, double t);
Radii mix(const Radii& a, const Radii& b, double t);

} // namespace quarn
