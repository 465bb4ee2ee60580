#pragma once

#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// The usual card of a page: perhaps a headline with buttons, and its content beneath.
struct SimpleCard {
    QString title;
    Elements actions;
    QColor color;
    Radii radii = 16;
    /// Around the child; by default 16, less what the headline already leaves above it.
    std::optional<Insets> padding;
    Element child;

    Element build(Context& context) const;
};

/// A card whose content folds away under its headline. It starts unfolded.
struct SimpleCollapsedCard {
    QString title;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
