#pragma once

#include "ui/tree/node.h"

namespace quarn {

struct StackOptions {
    Alignment alignment = Alignment::topLeft;
    /// Hands the stack's own constraints to the children, instead of letting them be smaller.
    bool expand = false;
};

/// Children on top of each other, the last one foremost. It is as large as the largest child that
/// is not `Positioned`, and cuts off nothing.
struct Stack : ManyChildren<StackOptions> {
    using ManyChildren::ManyChildren;
    NodePtr createNode() const;
};

/// In a Stack: placed by its distances from the edges.
struct Positioned {
    std::optional<double> left, top, right, bottom, width, height;
    Element child;
    /// Lies over the children before it, as a floating button does: they report to screen
    /// readers only the part that it leaves in view.
    bool covers = false;

    static Positioned fill(Element child) { return {0, 0, 0, 0, {}, {}, std::move(child)}; }
    Element build(Context& context) const;
};

} // namespace quarn
