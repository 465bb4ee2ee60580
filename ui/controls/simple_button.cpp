/*
 * Gives a FilledButton the large format of a main action, with fixed height, type and corners.
 */
#include "ui/controls/simple_button.h"

#include "ui/controls/buttons.h"
#include "ui/layout/sizing.h"

namespace quarn {

Element SimpleButton::build(Context&) const {
    // The minimum width sits outside the button, so a longer label can still widen it, while
    // colours left invalid are passed on for FilledButton to settle.
    return Constrained{.minWidth = minWidth,
                       .child = FilledButton{.label = label,
                                             .onTap = onTap,
                                             .color = color,
                                             .foreground = foreground,
                                             .disabledColor = disabledColor,
                                             .style = {.size = 21, .weight = QFont::Bold},
                                             .height = 60,
                                             .radii = 16,
                                             .padding = Insets{12, 6}}};
}

} // namespace quarn
