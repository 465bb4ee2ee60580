#pragma once

#include "ui/tree/component.h"

#include <QColor>

namespace quarn {

/// A note at the top of a settings page; red if it warns.
struct InfoCard {
    QString title;
    QString text;
    bool warns = false;

    Element build(Context& context) const;
};

} // namespace quarn
