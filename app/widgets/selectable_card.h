#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/context.h"

#include <QColor>

namespace quarn {

/// One of several cards to choose from; the chosen one has a border.
struct SelectableCard {
    bool selected = false;
    Callback onTap;
    Element child;

    Element build(Context& context) const;
};

/// A tile with an icon above its label that is switched on and off.
struct SelectableIconCard {
    IconData icon;
    double iconSize = 40;
    QString text;
    bool selected = false;
    std::function<void(bool selected)> onChanged;
    Radii radii = 8;
    QColor color;

    Element build(Context& context) const;
};

} // namespace quarn
