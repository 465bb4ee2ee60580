/*
 * Turns the pointer events that a node is given into the callbacks of its `Gestures`.
 * `pressInterest` says how the node competes for a press, and `m_dragging` then decides whether
 * moves and release make a drag or a tap. A drag that has begun gets its `onDragEnd` from the
 * release or from a cancellation.
 */
#include "ui/input/gestures.h"

namespace quarn {
namespace {

// Takes the callback by value: it may lead to new props or remove the node, and the function has
// to outlive its own call.
template <class Signature, class Argument>
void call(std::function<Signature> callback, const Argument& argument) {
    if (callback)
        callback(argument);
}

class GesturesNode : public NodeOf<Gestures> {
    void update() override { setChild(props().child); }
    bool isSolid() const override { return true; }
    bool drags() const { return props().onDragStart || props().onDragUpdate || props().onDragEnd; }
    std::optional<Qt::CursorShape> cursorAt(QPointF) const override { return props().cursor; }
    void hoverChanged(bool hovered) override { call(props().onHover, hovered); }
    void hoverMoved(QPointF position) override { call(props().onHoverMove, position); }

    bool scrolled(const ScrollEvent& event) override {
        return props().onScroll && props().onScroll(event);
    }

    PressInterest pressInterest(const PointerEvent& event) const override {
        if (event.button != Qt::LeftButton)
            return props().onDown ? PressInterest::drag : PressInterest::none;
        if (props().dragsAtOnce && drags())
            return PressInterest::exclusive;
        // A node with both tap and drag callbacks competes as a tap, yet `pointerMoved` can still
        // start a drag.
        if (props().onTap || props().onDoubleTap)
            return PressInterest::tap;
        return drags() || props().onDown ? PressInterest::drag : PressInterest::none;
    }

    void pointerPressed(const PointerEvent& event) override {
        m_last = event;
        call(props().onDown, event);
        m_dragging = props().dragsAtOnce && event.button == Qt::LeftButton;
        if (m_dragging)
            call(props().onDragStart, event);
    }

    bool pointerMoved(const PointerEvent& event) override {
        m_last = event;
        const auto axis = props().dragAxis;
        if (!m_dragging && drags() && event.button == Qt::LeftButton &&
            (axis ? event.isDragAlong(*axis) : event.isDrag())) {
            // If steps of 3, 3 and 4 pixels are recognised at the last, the start and first update
            // carry a delta of 10; later updates carry their own step.
            m_dragging = true;
            // The first update makes up for the way that it took to recognise the drag.
            m_last.delta = event.travel;
            call(props().onDragStart, m_last);
        }
        if (m_dragging)
            call(props().onDragUpdate, m_last);
        return m_dragging;
    }

    void pointerReleased(const PointerEvent& event) override {
        // Cleared before the callback, so that a cancellation during it cannot end the drag twice.
        // A movement across `dragAxis` ends as neither drag nor tap.
        if (std::exchange(m_dragging, false))
            call(props().onDragEnd, event);
        else if (event.button == Qt::LeftButton && !event.isDrag())
            call(event.isDoubleClick && props().onDoubleTap ? props().onDoubleTap : props().onTap,
                 event);
    }

    void pointerCancelled() override {
        // A cancellation brings no event of its own, so the end reports the latest press or move.
        if (std::exchange(m_dragging, false))
            call(props().onDragEnd, m_last);
    }

    PointerEvent m_last;
    bool m_dragging = false;
};

} // namespace

NodePtr Gestures::createNode() const {
    return std::make_unique<GesturesNode>();
}

} // namespace quarn
