#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A line along the inside of a shape's edge; none without a colour.
struct Border {
    QColor color;
    double width = 1;
};

/// Colours that blend evenly, or at the given stops from 0 to 1.
struct Gradient {
    std::vector<QColor> colors;
    Alignment from = Alignment::topCenter;
    Alignment to = Alignment::bottomCenter;
    std::vector<double> stops;
};

/// A decorated rectangle around a child. Without a child it fills the space it is given.
struct Box {
    std::optional<double> width, height;
    QColor color;
    Gradient gradient;
    Radii radii;
    Border border;
    /// The height above the surface behind, which gives the shadow: 1 for a card, 6 for a dialog.
    double elevation = 0;
    /// Cuts the child off at the rounded edge.
    bool clip = false;
    Insets padding;
    /// If set, the child keeps its own size and is put there.
    std::optional<Alignment> alignment;
    Element child;

    NodePtr createNode() const;
};

/// A thin horizontal line in the middle of `space`.
struct Divider {
    double space = 16;
    double thickness = 1;
    double indent = 0;
    double endIndent = 0;
    QColor color;

    Element build(Context& context) const;
};

/// The same between the children of a Row with `Cross::stretch`.
struct VerticalDivider {
    double space = 16;
    double thickness = 1;
    QColor color;

    Element build(Context& context) const;
};

/// Paints with a QPainter, behind the child if there is one. Without a child it is as large as
/// `size`, as far as allowed. Painting is antialiased and may reach `overflow` beyond the edges.
struct CustomPaint {
    QSizeF size{kInfinite, kInfinite};
    std::function<void(QPainter&, QSizeF)> painter;
    double overflow = 0;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
