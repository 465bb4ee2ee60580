#pragma once

#include "ui/controls/content.h"
#include "ui/tree/node.h"

namespace quarn {

struct Segment {
    Content label;
    Content icon;
    bool selected = false;
    /// Without it the segment is disabled.
    Callback onTap;
};

/// Options of equal width joined in one outline that fills the width. Whether a tap adds to the
/// selection or replaces it is up to the segments' actions.
struct SegmentedButton {
    /// A selected segment shows a tick in place of its icon: its fill alone would not tell it
    /// from an unselected one in every theme.
    std::vector<Segment> segments;

    Element build(Context& context) const;
};

} // namespace quarn
