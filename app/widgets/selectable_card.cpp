/*
 * Builds two kinds of selectable card on one shared helper, which wraps a card in a pressable and
 * outlines it in the primary colour when selected. The icon card lays out its icon and label,
 * turns its change handler into a plain tap, and passes both on as a `SelectableCard`.
 */
#include "app/widgets/selectable_card.h"

#include "ui/basic/text.h"
#include "ui/controls/card.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"

namespace quarn {
namespace {

// Pressable and card take the same radii, so that their corners agree.
Element choice(const SelectableCard& card, const Radii& radii, const QColor& color,
               Context& context) {
    return Pressable{.onTap = card.onTap,
                     .radii = radii,
                     .accessibility = {.selected = card.selected},
                     .child =
                         Card{.color = color,
                              .radii = radii,
                              .border = {card.selected ? context.colors().primary : QColor(), 2},
                              .child = card.child}};
}

} // namespace

Element SelectableCard::build(Context& context) const {
    return choice(*this, 12, {}, context);
}

Element SelectableIconCard::build(Context& context) const {
    const QColor resting = context.theme().isLight() ? withOpacity(Colors::black, 0.87)
                                                     : withOpacity(Colors::white, 0.7);
    const QColor ink = selected ? context.colors().primary : resting;
    const Element content =
        Column{{.spacing = 4, .cross = Cross::center},
               Icon{icon, ink, iconSize},
               Text{.text = text,
                    .style = {.color = ink, .weight = selected ? QFont::Bold : QFont::Normal},
                    .align = TextAlign::center,
                    .maxLines = 1,
                    .shrinkToFit = true,
                    .minSize = 10}};
    // Without a handler the tap stays null; binding an empty `std::function` would give a callback
    // that throws when tapped. The new value is fixed at build time, so the owner must rebuild
    // with the changed `selected` before the next tap can report the opposite.
    Callback toggle;
    if (onChanged)
        toggle = std::bind_front(onChanged, !selected);
    return choice({selected, toggle, Padding{8, Center{content}}}, radii, color, context);
}

} // namespace quarn
