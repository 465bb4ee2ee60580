#pragma once

#include "ui/controls/content.h"

#include <QColor>

namespace quarn {

/// The large, flat button of a page's main action. It is disabled without an action.
struct SimpleButton {
    Content label;
    Callback onTap;
    /// The fill and the colour of the label; by default those of a filled button.
    QColor color;
    QColor foreground;
    QColor disabledColor;
    /// As far as there is room.
    double minWidth = 450;

    Element build(Context& context) const;
};

} // namespace quarn
