#include "ui/controls/card.h"

#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"

namespace quarn {

Element Card::build(Context& context) const {
    Element card = Box{.color = colorOr(color, context.theme().cardColor()),
                       .radii = radii,
                       .border = border,
                       .elevation = elevation,
                       .clip = clip,
                       .padding = padding,
                       .child = child};
    if (onTap || onLongPress)
        card = Pressable{.onTap = onTap, .onLongPress = onLongPress, .radii = radii, .child = card};
    return margin == Insets{} ? card : Padding{margin, card};
}

} // namespace quarn
