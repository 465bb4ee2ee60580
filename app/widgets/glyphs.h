#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// An icon on a small tile in the colour of cards.
struct IconContainer {
    Element icon;

    Element build(Context& context) const;
};

/// An emoji, which looks the same whatever font the user reads in.
struct QuarnEmoji {
    QString emoji;
    double size = 24;

    Element build(Context& context) const;
};

} // namespace quarn
