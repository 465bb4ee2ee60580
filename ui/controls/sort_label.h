#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The line of a sort menu: what is sorted by, and an arrow for the direction.
struct SortLabel {
    QString text;
    bool ascending = true;

    Element build(Context& context) const;
};

} // namespace quarn
