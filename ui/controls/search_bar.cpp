/*
 * Configures a dense, filled, pill-shaped TextField with a search icon, and passes text changes
 * and the optional controller straight through to it.
 */
#include "ui/controls/search_bar.h"

#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {

Element SearchBar::build(Context& context) const {
    return TextField{
        .controller = controller,
        .hint = hint,
        .prefix = Icons::search,
        .look = {.kind = FieldKind::filled,
                 .fill = context.theme().cardColor(),
                 .radii = kPill,
                 .dense = true},
        .onChanged = onChanged,
    };
}

} // namespace quarn
