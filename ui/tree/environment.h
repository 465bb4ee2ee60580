#pragma once

#include "ui/theme/theme.h"
#include "ui/tree/node.h"

namespace quarn {

/// What every element inherits from those around it.
struct Environment {
    Theme theme;
    TextStyle textStyle;
    /// If unset, icons have the colour of the text.
    QColor iconColor;
    double iconSize = 24;
    /// What the subtree is painted on, as it is seen; unset on the page itself.
    QColor ground;

    /// The colour of text that sets none of its own.
    QColor foreground() const;
    /// `ground`, or the page's colour.
    QColor groundColor() const;
    bool operator==(const Environment&) const = default;
};

/// Gives a subtree a theme of its own.
struct Themed {
    Theme theme;
    Element child;

    NodePtr createNode() const;
};

/// Multiplies the size of all text in a subtree.
struct TextScale {
    double factor = 1;
    Element child;

    NodePtr createNode() const;
};

/// Changes the default look of the texts and icons in a subtree. Icons follow the colour of `text`
/// unless `iconColor` is given.
struct Styled {
    TextStyle text;
    QColor iconColor;
    std::optional<double> iconSize;
    Element child;

    NodePtr createNode() const;
};

/// Sets the colour of the texts and icons in a subtree.
struct Foreground {
    QColor color;
    Element child;

    Element build(Context&) const { return Styled{.text = {.color = color}, .child = child}; }
};

} // namespace quarn
