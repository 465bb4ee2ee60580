#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// Where children go along a row or column.
enum class Main { start, center, end, spaceBetween, spaceAround, spaceEvenly };

/// Where children go across it. `automatic` centres in a row and stretches in a column. Without a
/// bound to stretch to, all children get the size of the largest: a row of equal heights.
enum class Cross { automatic, start, center, end, stretch };

struct FlexOptions {
    double spacing = 0;
    Main main = Main::start;
    Cross cross = Cross::automatic;
};

/// Children side by side. It is as wide as they are, unless one is flexible or `main` is set: then
/// it fills the width. Where they do not fit, the widest give way, so that texts wrap.
struct Row : ManyChildren<FlexOptions> {
    using ManyChildren::ManyChildren;
    NodePtr createNode() const;
};

/// Children one below the other; sized like a Row.
struct Column : ManyChildren<FlexOptions> {
    using ManyChildren::ManyChildren;
    NodePtr createNode() const;
};

/// In a Row or Column: may take up to its share of the space that the other children leave.
struct Flexible {
    Element child;
    double flex = 1;
    bool fills = false;

    Element build(Context& context) const;
};

/// In a Row or Column with a bound: takes only what all the others leave, flexible ones included,
/// and nothing where that is less than `least`. A dialog's picture gives way so to its texts and
/// buttons. Without a bound it is as long as its child.
struct GivesWay {
    Element child;
    double least = 0;

    Element build(Context& context) const;
};

/// In a Row or Column: takes all of its share.
struct Expanded {
    Element child;
    double flex = 1;

    Element build(Context&) const { return Flexible{child, flex, true}; }
};

/// In a Row or Column: empty space that takes its share.
struct Spacer {
    double flex = 1;

    Element build(Context&) const { return Flexible{{}, flex, true}; }
};

/// In a Row or Column: empty space of a fixed length.
struct Gap {
    double length = 0;

    Element build(Context& context) const;
};

} // namespace quarn
