#pragma once

#include "core/clock.h"
#include "ui/overlay/overlay.h"

#include <deque>

class QMouseEvent;
class QWheelEvent;

namespace quarn {

/// Delivers the mouse to the nodes of a tree: decides who gets a press and who wins a drag, and
/// keeps hover, cursor and tooltip up to date.
class PointerRouter {
public:
    explicit PointerRouter(RootWidget& root) : m_root(root) {}

    /// Returns whether it was an event of the pointer.
    bool handle(QEvent& event);
    /// Whether a button of the pointer is being answered at this moment, in any window: what
    /// opens now, a dialog say, has been opened by a click. What opens later, or by a key, or by
    /// itself (a failure that arrives, the window's close button of the system), has not.
    static bool isAnsweringAButton() { return s_answering > 0; }
    /// Looks again what is under the resting mouse.
    void refreshHover();
    void hideTooltip();

private:
    struct Sample {
        QPointF position;
        Milliseconds time;
    };

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void scroll(QWheelEvent& event);
    void focusPressedControl();
    void cancelAllBut(const Node* winner);
    void track(const QMouseEvent& event);
    QPointF velocity() const;
    PointerEvent eventFor(const Node& node) const;
    void offerTooltip(Node* node);
    void showTooltip();

    /// Presses and releases being answered; the UI thread alone delivers them.
    static inline int s_answering = 0;

    RootWidget& m_root;
    PointerEvent m_pointer;
    std::deque<Sample> m_samples;
    std::vector<QPointer<Node>> m_pressed;
    /// What the last press went to, which alone takes the second click of a double click.
    std::vector<QPointer<Node>> m_firstClick;
    std::vector<QPointer<Node>> m_hovered;
    std::optional<QPointF> m_mouse;
    QPointer<Node> m_tooltipNode;
    Timer m_tooltipDelay;
    Overlay::Id m_tooltip = 0;
};

} // namespace quarn
