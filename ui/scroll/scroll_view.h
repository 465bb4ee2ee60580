#pragma once

#include "ui/scroll/scroll_controller.h"
#include "ui/tree/node.h"

namespace quarn {

/// Scrolls its child by wheel, keys, finger and scroll bar. It is only as large as the child,
/// unless the constraints say otherwise. For content that can grow, use `LazyList`.
struct ScrollView {
    Axis axis = Axis::vertical;
    ScrollController* controller = nullptr;
    /// Scrolls with the content.
    Insets padding;
    /// Makes the child at least as long as the viewport, so that it can centre its content.
    bool fillsViewport = false;
    bool showsBar = true;
    /// While the content overflows, the bar has room of its own beside it, rather than lying over
    /// its edge.
    bool barBeside = false;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
