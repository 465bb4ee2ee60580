/*
 * Recognises a tap by watching the root widget's events from the press on, whoever claims the
 * pointer meanwhile. The press installs the node as an event filter; a release, straying too far,
 * another press or the window's deactivation removes it. The events themselves pass on unchanged.
 */
#include "ui/input/loose_tap.h"

#include "ui/tree/root_widget.h"

#include <QMouseEvent>

namespace quarn {
namespace {

/// Follows the pointer at the root widget, as a node hears no more of one that another has claimed.
class LooseTapNode : public NodeOf<LooseTap> {
    void update() override { setChild(props().child); }

    PressInterest pressInterest(const PointerEvent& event) const override {
        // Asks for `drag` rather than `tap`, which leaves the tap to a control inside.
        return props().onTap && event.button == Qt::LeftButton ? PressInterest::drag
                                                               : PressInterest::none;
    }

    void pointerPressed(const PointerEvent& event) override {
        m_origin = event.windowPosition;
        root().installEventFilter(this);
    }

    bool eventFilter(QObject* root, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool released = type == QEvent::MouseButtonRelease;
        const bool strayed = (released || type == QEvent::MouseMove) &&
                             hasStrayed(static_cast<QMouseEvent*>(event)->position());
        if (released || strayed || type == QEvent::MouseButtonPress ||
            type == QEvent::WindowDeactivate)
            root->removeEventFilter(this);
        // Between press and release the node may have left the tree or been covered.
        if (released && !strayed && isReachable() && !isInputBlocked()) {
            if (const Callback onTap = props().onTap)
                onTap();
        }
        return false;
    }

    bool hasStrayed(QPointF position) const {
        const QPointF way = position - m_origin;
        // Each axis counts alone: with a tolerance of 50, a slip of (50, 50) is still a tap, one
        // of (51, 0) is not.
        return std::max(std::abs(way.x()), std::abs(way.y())) > props().tolerance;
    }

    QPointF m_origin;
};

} // namespace

NodePtr LooseTap::createNode() const {
    return std::make_unique<LooseTapNode>();
}

} // namespace quarn
