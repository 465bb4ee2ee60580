#pragma once

#include "ui/basic/box.h"

namespace quarn {

/// A rounded, slightly raised surface in the theme's card colour; with an action, a control.
struct Card {
    QColor color;
    Radii radii = 16;
    double elevation = 1;
    Border border;
    /// Cuts off a child that reaches into the corners, such as a picture or a list tile.
    bool clip = false;
    Insets margin;
    Insets padding;
    Callback onTap;
    Callback onLongPress;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
