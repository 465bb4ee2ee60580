/*
 * Builds a dot or a labelled pill and, given a child, lays it over the child's top right corner.
 * An invisible badge leaves just the child.
 */
#include "ui/controls/badge.h"

#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/theme/theme.h"

namespace quarn {

Element Badge::build(Context& context) const {
    // The light scheme's red in both: the dark one's is too pale to catch the eye.
    const QColor fill = colorOr(color, ColorScheme::standard().error);
    const TextStyle style{.role = TextRole::labelSmall,
                          .color = colorOr(foreground, readableOn(fill)),
                          .letterSpacing = 0};
    const Element dot = Box{.width = 8, .height = 8, .color = fill, .radii = kPill};
    // The least width grows with the text scale, so that a single digit does not end up in a
    // narrow, upright pill.
    const Element pill = Constrained{
        .minWidth = 16 * context.theme().textScale,
        .child =
            Box{.color = fill,
                .radii = kPill,
                .padding = {4, 0},
                .child = Align{.child = Text{label, style}, .widthFactor = 1, .heightFactor = 1}}};
    const Element mark = when(visible, label.isEmpty() ? dot : pill);
    if (!child)
        return mark;
    // A pill sticks out by 8 to the right and 4 above; a dot stays within the child's corner.
    const double overhang = label.isEmpty() ? 0 : 8;
    return Stack{child,
                 when(mark, Positioned{.top = -overhang / 2, .right = -overhang, .child = mark})};
}

} // namespace quarn
