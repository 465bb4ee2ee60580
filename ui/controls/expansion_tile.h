#pragma once

#include "ui/controls/content.h"
#include "ui/tree/component.h"

namespace quarn {

/// A list tile with an arrow that unfolds its child beneath it.
struct ExpansionTile {
    Content leading;
    Content title;
    Content subtitle;
    bool initiallyExpanded = false;
    std::function<void(bool)> onChanged;
    bool dense = false;
    /// Of the tile.
    Radii radii;
    Insets padding{16, 8};
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
