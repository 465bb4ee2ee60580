#pragma once

#include "app/screens/question/page/shown_page.h"
#include "ui/tree/component.h"

namespace quarn {

/// For narrow, upright windows: the question lies on a panel over the picture, which grows as the
/// panel is pulled down.
struct SlidingPanelLayout {
    ShownPage page;
    /// The room that the page has.
    QSizeF size;

    StatePtr createState() const;
};

} // namespace quarn
