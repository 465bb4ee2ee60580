/*
 * Lays a dark veil with a centred spinner over a child while loading is set.
 */
#include "ui/controls/loadable.h"

#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/controls/progress.h"
#include "ui/layout/stack.h"

namespace quarn {

Element Loadable::build(Context&) const {
    const Box veil{.color = withAlpha(Colors::black, 150),
                   .alignment = Alignment::center,
                   .child = CircularProgress{.color = color}};
    // The child sits in IgnorePointer in both states, so its place in the tree stays the same when
    // loading changes.
    return Stack{
        {.expand = true}, IgnorePointer{loading, child}, when(loading, Positioned::fill(veil))};
}

} // namespace quarn
