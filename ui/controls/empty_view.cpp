/*
 * Stacks a large icon over a centred text in one shared grey, with the text limited to a width of
 * 256 so that long ones wrap.
 */
#include "ui/controls/empty_view.h"

#include "ui/basic/text.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"
#include "ui/tree/context.h"

namespace quarn {

Element EmptyView::build(Context& context) const {
    const QColor grey = context.theme().legible(Colors::grey);
    return Column{
        {.spacing = 4, .cross = Cross::center},
        Icon{icon, grey, 48},
        Constrained{.maxWidth = 256, .child = Text{text, {.color = grey}, TextAlign::center}}};
}

} // namespace quarn
