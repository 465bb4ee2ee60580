#pragma once

#include "ui/controls/content.h"
#include "ui/theme/icon_data.h"
#include "ui/tree/node.h"

namespace quarn {

/// One line of a menu. Its actions run after the menu has closed.
struct MenuItem {
    Content label;
    Content icon;
    Callback onTap;
    Callback onLongPress;
    bool enabled = true;
    /// Marks the current choice, with which the keyboard starts.
    bool selected = false;
    bool dividerAbove = false;
    /// Makes the line one of several check boxes: the menu stays open after a choice, and asks
    /// again.
    std::function<bool()> isChecked;
};

struct Menu {
    std::vector<MenuItem> items;
    /// The rectangle in the window to open at; by default that of the context.
    std::optional<QRectF> anchor;
    /// -1 lines up the left edges of menu and anchor, 1 the right edges.
    double alignment = -1;
    double minWidth = 112;
    /// Lines of 36 in place of 48.
    bool dense = false;
    /// The menu has closed, with a choice or without; runs before the item's action.
    Callback onClosed;
};

/// Opens the menu above all pages. Arrow keys, Home and End move in it; Escape or a press outside
/// closes it, and so does the end of `context`.
void showMenu(Context& context, Menu menu);

/// An icon button that opens a menu.
struct MenuButton {
    Content icon;
    QString tooltip;
    std::vector<MenuItem> items;

    Element build(Context& context) const;
};

} // namespace quarn
