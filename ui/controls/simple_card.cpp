/*
 * Builds two kinds of titled card, one plain and one that folds, which share the headline style.
 */
#include "ui/controls/simple_card.h"

#include "ui/controls/card.h"
#include "ui/controls/expansion_tile.h"
#include "ui/kit.h"

namespace quarn {
namespace {

Element headline(const QString& title) {
    return Text{
        .text = title, .style = TextStyle::headlineSmall, .maxLines = 2, .shrinkToFit = true};
}

} // namespace

Element SimpleCard::build(Context&) const {
    const bool hasTitle = !title.isEmpty();
    return Card{
        .color = color,
        .radii = radii,
        .clip = padding.has_value(),
        .child =
            Column{
                when(hasTitle,
                     Padding{{16, 12, 16, 8},
                             Constrained{.minHeight = 40,
                                         .child = Row{Expanded{headline(title)}, actions}}}),
                Padding{padding.value_or(Insets(16, hasTitle ? 0 : 16, 16, 16)), child},
            },
    };
}

// Starts unfolded. The card clips its content to its rounded corners.
Element SimpleCollapsedCard::build(Context&) const {
    return Card{
        .clip = true,
        .child = ExpansionTile{.title = headline(title), .initiallyExpanded = true, .child = child},
    };
}

} // namespace quarn
