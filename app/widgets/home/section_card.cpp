/*
 * Lays out a card as a column: a row with the title and its actions, then the child.
 */
#include "app/widgets/home/section_card.h"

#include "ui/controls/card.h"
#include "ui/kit.h"

namespace quarn {

Element SectionCard::build(Context&) const {
    const Element headline = Row{
        Expanded{Text{
            .text = title, .style = TextStyle::headlineSmall, .maxLines = 1, .shrinkToFit = true}},
        actions,
    };
    // The headline takes at least 40 in height, even where there are no actions to fill it.
    return Card{
        .radii = radii,
        .padding = {16, 12, 16, 16},
        .child = Column{{.spacing = 8}, Constrained{.minHeight = 40, .child = headline}, child},
    };
}

} // namespace quarn
