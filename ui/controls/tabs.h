#pragma once

#include "ui/controls/content.h"
#include "ui/tree/component.h"

namespace quarn {

struct Tab {
    Content label;
    Content icon;
    /// Only `Tabs` shows it.
    Element page;
};

/// A row of tabs over a line. The left and right arrow keys switch between them.
struct TabBar {
    std::vector<Tab> tabs;
    int index = 0;
    std::function<void(int)> onChanged;
    /// Each tab at its own width, from the left, in place of equal shares.
    bool scrollable = false;

    StatePtr createState() const;
};

/// A tab bar over the page of the chosen tab; it fills the height. Pages keep their state.
struct Tabs {
    std::vector<Tab> tabs;
    int initialIndex = 0;
    std::function<void(int)> onChanged;
    bool scrollable = false;

    StatePtr createState() const;
};

} // namespace quarn
