#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The usual page: a titled bar over one centred column that scrolls.
struct SimplePage {
    QString title;
    Element child;
    Element floatingButton;

    Element build(Context& context) const;
};

/// A small heading in the primary colour, above a group of list tiles.
struct SectionHeading {
    QString text;

    Element build(Context& context) const;
};

} // namespace quarn
