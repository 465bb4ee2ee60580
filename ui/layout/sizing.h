#pragma once

#include "ui/tree/node.h"

namespace quarn {

struct Padding {
    Insets insets;
    Element child;

    NodePtr createNode() const;
};

/// Fills the space it is given and puts the child, at its own size, somewhere in it. With a
/// factor, or without a bound, it takes that multiple of the child's length instead.
struct Align {
    Alignment alignment;
    Element child;
    std::optional<double> widthFactor, heightFactor;

    NodePtr createNode() const;
};

struct Center {
    Element child;

    Element build(Context&) const { return Align{Alignment::center, child}; }
};

/// Narrows the sizes that the child may take, as far as the parent allows.
struct Constrained {
    double minWidth = 0;
    double maxWidth = kInfinite;
    double minHeight = 0;
    double maxHeight = kInfinite;
    Element child;

    NodePtr createNode() const;
};

/// Fixes the width, the height or both. `kInfinite` takes all there is.
struct SizedBox {
    std::optional<double> width, height;
    Element child;

    Element build(Context&) const;
};

/// A page's column of content: centred, at the top, and as wide as possible up to `width`.
struct MaxWidth {
    Element child;
    double width = optimalMaxScreenWidth;

    Element build(Context&) const;
};

/// Sizes the child to a share of the space there is.
struct FractionalSize {
    std::optional<double> width, height;
    Alignment alignment;
    Element child;

    NodePtr createNode() const;
};

/// The largest size there is room for whose width by its height is `ratio`.
struct AspectRatio {
    double ratio = 1;
    Element child;

    NodePtr createNode() const;
};

/// Makes a child that would fill the width only as wide as its content, as for a menu.
struct IntrinsicWidth {
    Element child;

    NodePtr createNode() const;
};

/// The same for the height.
struct IntrinsicHeight {
    Element child;

    NodePtr createNode() const;
};

/// Lays the child out without bounds and scales it down, or also up, to fit.
struct Fitted {
    Alignment alignment;
    bool enlarges = false;
    Element child;

    NodePtr createNode() const;
};

/// Builds its child once it knows how much room there is.
struct LayoutBuilder {
    std::function<Element(const Constraints&)> builder;

    NodePtr createNode() const;
};

} // namespace quarn
