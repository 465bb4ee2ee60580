#pragma once

#include <QRectF>

#include <limits>

class QPainterPath;

namespace quarn {

/// As a bound: none. As a size: as much as there is. All lengths are logical pixels.
inline constexpr double kInfinite = std::numeric_limits<double>::infinity();

/// Space around something: `16` on all sides, `{16, 8}` horizontally and vertically, or
/// `{left, top, right, bottom}`.
struct Insets {
    constexpr Insets(double all = 0) : Insets(all, all) {}
    constexpr Insets(double horizontal, double vertical)
        : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    bool operator==(const Insets&) const = default;

    double left, top, right, bottom;
};

/// Corner radii: `12` for all, `{12, 4}` for top and bottom, or four, clockwise from the top left.
/// Radii too large for their shape make it a pill.
struct Radii {
    constexpr Radii(double all = 0) : Radii(all, all) {}
    constexpr Radii(double top, double bottom) : Radii(top, top, bottom, bottom) {}
    constexpr Radii(double topLeft, double topRight, double bottomRight, double bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    /// The radii of an outline that runs `distance` further out (inside, if negative).
    Radii grown(double distance) const;
    /// The radii as they are drawn on a shape of this size.
    Radii fitted(QSizeF size) const;
    bool operator==(const Radii&) const = default;

    double topLeft, topRight, bottomRight, bottomLeft;
};

inline constexpr Radii kPill{1000};

QPainterPath roundedPath(const QRectF& rect, const Radii& radii);
/// The device pixels that `area`, in logical pixels, touches at `ratio` device pixels to one.
QRect devicePixelsOf(const QRectF& area, double ratio);
/// The area, in logical pixels, of the device pixels `pixels` at `ratio` device pixels to one.
QRectF logicalAreaOf(const QRect& pixels, double ratio);
/// The band of `width` along the inside of a rounded rectangle's edge, to be filled. A line that
/// thin, stroked, comes out a little different with the bounds of what is painted at the time,
/// so a part painted by itself would not match the rest.
QPainterPath outlinePath(const QRectF& rect, const Radii& radii, double width);

/// A point of a rectangle, from (-1, -1) at the top left to (1, 1) at the bottom right.
struct Alignment {
    double x = 0;
    double y = 0;

    /// Where the top left of `inner` goes within `outer`.
    QPointF position(QSizeF inner, QSizeF outer) const;
    bool operator==(const Alignment&) const = default;

    static const Alignment topLeft, topCenter, topRight, centerLeft, center, centerRight,
        bottomLeft, bottomCenter, bottomRight;
};

inline constexpr Alignment Alignment::topLeft{-1, -1}, Alignment::topCenter{0, -1},
    Alignment::topRight{1, -1}, Alignment::centerLeft{-1, 0}, Alignment::center{0, 0},
    Alignment::centerRight{1, 0}, Alignment::bottomLeft{-1, 1}, Alignment::bottomCenter{0, 1},
    Alignment::bottomRight{1, 1};

enum class Axis { vertical, horizontal };

double along(Axis axis, QSizeF size);
double along(Axis axis, QPointF point);
double across(Axis axis, QSizeF size);
QSizeF sizeOn(Axis axis, double main, double cross);
QPointF pointOn(Axis axis, double main, double cross = 0);

/// The sizes a parent allows a child to choose from.
struct Constraints {
    double minWidth = 0;
    double maxWidth = kInfinite;
    double minHeight = 0;
    double maxHeight = kInfinite;

    static Constraints tight(QSizeF size);
    static Constraints between(QSizeF smallest, QSizeF biggest);

    QSizeF smallest() const { return {minWidth, minHeight}; }
    QSizeF biggest() const { return {maxWidth, maxHeight}; }
    /// The allowed size nearest to `size`. An infinite length without a bound gives the minimum.
    QSizeF constrain(QSizeF size) const;
    Constraints loosened() const { return {0, maxWidth, 0, maxHeight}; }
    Constraints deflated(const Insets& insets) const;
    /// These constraints, as far as `outer` allows them.
    Constraints within(const Constraints& outer) const;
    bool operator==(const Constraints&) const = default;
};

} // namespace quarn
