#pragma once

#include "ui/tree/node.h"

#include <QColor>

namespace quarn {

/// A small red mark at the top right corner of its child, or on its own without one. It shows the
/// label, or is a mere dot if that is empty.
struct Badge {
    QString label;
    bool visible = true;
    QColor color;
    QColor foreground;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
