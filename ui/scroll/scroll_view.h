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
    /// False leaves the arrows, pages, Home and End that nothing claims to others, as a bar over
    /// the pages must, whose keys they are; its controller moves it by keys of its own.
    bool takesKeys = true;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
