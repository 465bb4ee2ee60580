#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A small outlined label. With `onTap` it is an action chip, with `selected` too a filter chip,
/// and with `onDelete` an input chip.
struct Chip {
    Content label;
    /// A selected chip shows a tick in its place: its fill alone would not tell it from an
    /// unselected one in every theme.
    Content icon;
    Content trailing;
    std::optional<bool> selected;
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
