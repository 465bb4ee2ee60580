/*
 * Puts a list tile above a collapsible child and drives both from one flag. A tap flips the flag,
 * and the rebuild that follows turns the arrow and folds or unfolds the child. The flag lives in
 * the state; the owner hears of changes through the callback.
 */
#include "ui/controls/expansion_tile.h"

#include "ui/animation/animated.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/controls/list_tile.h"
#include "ui/layout/flex.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

class ExpansionTileState : public State<ExpansionTile> {
    // Read only here, so a later change of the property does not fold or unfold an existing tile.
    void init() override { m_expanded = props().initiallyExpanded; }

    Element build() override {
        const ExpansionTile& tile = props();
        const auto arrow = [](double degrees) -> Element {
            return Transform{.rotation = degrees, .child = Icon{Icons::expandMore}};
        };
        return Column{
            ListTile{.leading = tile.leading,
                     .title = tile.title,
                     .subtitle = tile.subtitle,
                     .trailing = AnimatedValue{.value = m_expanded ? 180.0 : 0.0, .builder = arrow},
                     .onTap = [this] { toggle(); },
                     .dense = tile.dense,
                     .radii = tile.radii,
                     .padding = tile.padding,
                     .accessibility = {.expanded = m_expanded}},
            Collapsible{.expanded = m_expanded, .child = tile.child}};
    }

    void toggle() {
        setState(m_expanded, !m_expanded);
        // Comes after the flip, so the callback gets the new state: true for the first tap on a
        // folded tile.
        if (props().onChanged)
            props().onChanged(m_expanded);
    }

    bool m_expanded = false;
};

} // namespace

StatePtr ExpansionTile::createState() const {
    return std::make_unique<ExpansionTileState>();
}

} // namespace quarn
