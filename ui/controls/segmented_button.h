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
    std::vector<Segment> segments;
    /// A tick in place of the icon of each selected segment.
    bool showsTick = true;

    Element build(Context& context) const;
};

} // namespace quarn
