#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// A card of the learning pages: a headline with its buttons, and content beneath.
struct SectionCard {
    QString title;
    Elements actions;
    Radii radii = 16;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
