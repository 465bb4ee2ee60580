#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A small outlined label. With `onTap` it is an action chip, with `selected` too a filter chip,
/// and with `onDelete` an input chip.
struct Chip {
    Content label;
    /// A selected chip without an icon shows a tick, unless `showsTick` is off.
    Content icon;
    Content trailing;
    std::optional<bool> selected;
    bool showsTick = true;
    Callback onTap;
    Callback onDelete;
    bool enabled = true;
    QColor color;
    QColor foreground;
    Radii radii = 8;
    QString tooltip;

    Element build(Context& context) const;
};

} // namespace quarn
