#pragma once

#include "ui/tree/node.h"

namespace quarn {

using PointerCallback = std::function<void(const PointerEvent&)>;

/// Plain pointer input, without any feedback. For something to click, use `Pressable`.
struct Gestures {
    /// Every press, whatever becomes of it.
    PointerCallback onDown;
    PointerCallback onTap;
    PointerCallback onDoubleTap;
    /// If set, drags in the other direction are left to the surroundings.
    std::optional<Axis> dragAxis;
    /// Starts the drag with the press rather than with the first movement, as a slider does.
    bool dragsAtOnce = false;
    PointerCallback onDragStart;
    PointerCallback onDragUpdate;
    PointerCallback onDragEnd;
    /// Returns whether it has used the wheel.
    std::function<bool(const ScrollEvent&)> onScroll;
    std::function<void(bool)> onHover;
    std::function<void(QPointF)> onHoverMove;
    std::optional<Qt::CursorShape> cursor;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
