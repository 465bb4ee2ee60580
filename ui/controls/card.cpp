/*
 * Builds a coloured Box, makes it pressable if there is an action, and puts the margin around the
 * result.
 */
#include "ui/controls/card.h"

#include "ui/input/pressable.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"

namespace quarn {

Element Card::build(Context& context) const {
    const QColor fill = colorOr(color, context.theme().cardColor());
    Element card = Box{.color = fill,
                       .radii = radii,
                       .border = border,
                       .elevation = elevation,
                       .clip = clip,
                       .padding = padding,
                       .child = child};
    // Takes the same radii and fill as the Box, so that both layers have one shape.
    if (onTap || onLongPress)
        card = Pressable{.onTap = onTap,
                         .onLongPress = onLongPress,
                         .radii = radii,
                         .ground = fill,
                         .child = card};
    // The margin goes outside the Pressable, so that the gap around a card does not react to taps.
    return margin == Insets{} ? card : Padding{margin, card};
}

} // namespace quarn
