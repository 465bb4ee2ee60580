#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Reports a tap even if the pointer slips and something around, such as a page view, takes it for
/// a drag. A control inside still reports a clean tap too.
struct LooseTap {
    Callback onTap;
    /// How far the pointer may stray from where it went down, along either axis.
    double tolerance = 50;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
