#pragma once

#include "core/clock.h"
#include "ui/tree/geometry.h"

namespace quarn {

/// The mouse, a finger or a pen, as one node sees it.
struct PointerEvent {
    /// In the node's own coordinates.
    QPointF position;
    QPointF windowPosition;
    /// The way gone since the previous event, and since the press.
    QPointF delta;
    QPointF travel;
    /// In pixels per second; only set on release.
    QPointF velocity;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    bool isTouch = false;
    bool isDoubleClick = false;

    /// Whether the pointer has gone too far, or too far along an axis, for this to be a tap.
    bool isDrag() const;
    bool isDragAlong(Axis axis) const;
};

/// A turn of the wheel or a swipe on a touchpad.
struct ScrollEvent {
    QPointF position;
    /// In pixels; positive towards the end of the content.
    QPointF delta;
    /// Touchpads move by pixels and need no smoothing.
    bool isPrecise = false;
    Qt::KeyboardModifiers modifiers;
};

/// How a node answers a press. The nodes under the pointer are asked from the innermost outwards.
enum class PressInterest {
    none,
    /// Follows the pointer, and may claim it once it moves.
    drag,
    /// The same, but only the innermost node that wants a tap is asked.
    tap,
    /// Takes the pointer at once; nobody further out hears of it.
    exclusive,
};

/// When a page or dialog last came to the front: by `Clock`, and how many keys had been pressed
/// by then. A key held down since before does not act on it.
struct Arrival {
    Milliseconds time{0};
    quint64 keyPresses = 0;
    /// The latest press before it was of a key, rather than of a mouse button.
    bool answersKey = false;
    /// It came to the front again, as what covered it went away, and the focus went back to
    /// where it was in it: somewhere the learner has not seen again yet.
    bool returned = false;
};

} // namespace quarn
