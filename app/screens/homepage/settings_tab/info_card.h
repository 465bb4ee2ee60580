#pragma once

#include <QColor>

#include "ui/tree/component.h"

namespace quarn {

/// A note at the top of a settings page; red if it warns.
struct InfoCard {
    QString title;
    QString text;
    bool warns = false;

    Element build(Context& context) const;
};

} // namespace quarn
