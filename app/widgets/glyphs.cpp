/*
 * Builds an icon tile and an emoji text, both starting from the surrounding theme.
 */
#include "app/widgets/glyphs.h"

#include "ui/basic/box.h"
#include "ui/basic/text.h"

namespace quarn {

Element IconContainer::build(Context& context) const {
    return Box{.color = context.theme().cardColor(), .radii = 8, .padding = 8, .child = icon};
}

Element QuarnEmoji::build(Context& context) const {
    // The font is changed on a copy, so it holds only for the text inside `Themed`.
    Theme theme = context.theme();
    theme.font = FontChoice::standard;
    return Themed{theme, Text{emoji, {.size = size, .height = 1.2}}};
}

} // namespace quarn
