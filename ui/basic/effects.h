#pragma once

#include "ui/tree/node.h"

namespace quarn {

struct Opacity {
    double opacity = 1;
    Element child;

    NodePtr createNode() const;
};

/// Moves, scales and turns the child as it is painted and hit; the layout stays as it is.
struct Transform {
    QPointF offset;
    /// A further offset, in multiples of the child's size.
    QPointF slide;
    double scale = 1;
    /// In degrees, clockwise.
    double rotation = 0;
    Alignment origin;
    Element child;

    NodePtr createNode() const;
};

/// Cuts the child off at its own, perhaps rounded, edge, or at the edge of `shape`.
struct Clip {
    bool enabled = true;
    Radii radii;
    std::function<QPainterPath(QSizeF)> shape;
    Element child;

    NodePtr createNode() const;
};

/// Hides the child but keeps its state, which `when` does not.
struct Visibility {
    bool visible = true;
    bool keepsSpace = false;
    Element child;

    NodePtr createNode() const;
};

/// Shows one of its children and keeps the state of the others. Each is first built when shown.
struct IndexedStack {
    int index = 0;
    Elements children;

    NodePtr createNode() const;
};

/// Lets the pointer pass through the child, and keeps keys from it.
struct IgnorePointer {
    bool ignoring = true;
    Element child;

    NodePtr createNode() const;
};

/// Describes to screen readers what is painted rather than written: a chart, a picture, a slider.
struct Semantics {
    Accessibility accessibility;
    Element child;
    /// A screen reader sets the number of a node with a range.
    std::function<void(double)> onValueSet;

    NodePtr createNode() const;
};

} // namespace quarn
