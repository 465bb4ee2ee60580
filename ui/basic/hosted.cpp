#include "ui/basic/hosted.h"

#include "ui/tree/root_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>

namespace quarn {
namespace {

/// What both ways of hosting share: the widget is a child of the root widget, lies where the node
/// is, and has the keyboard focus when the node has.
class HostedNode : public NodeOf<Hosted> {
public:
    bool paintsItself() const override { return true; }

protected:
    void mounted() override {
        m_widget = props().create();
        m_widget->setParent(&root());
        root().frames().frameDone().listen(this, [this] { follow(); });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (m_widget && m_widget->isAncestorOf(now))
                requestFocus();
        });
        if (props().autofocus)
            root().focus().autofocus(*this);
    }

    void update() override {
        if (props().configure && m_widget)
            props().configure(*m_widget);
        if (props().focus)
            props().focus->attach(*this);
        relayout();
    }

    void unmounting() override {
        const std::unique_ptr<QWidget> widget(std::exchange(m_widget, nullptr));
        if (widget)
            releaseFocus(*widget);
    }

    /// Left to itself, Qt would pass the focus of a vanishing widget on to the next control.
    void releaseFocus(QWidget& widget) const {
        if (widget.isAncestorOf(root().window()->focusWidget()))
            root().setFocus();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        if (!m_widget)
            return constraints.smallest();
        const QSize hint = m_widget->sizeHint();
        const double width = std::isfinite(constraints.maxWidth)
                                 ? constraints.maxWidth
                                 : std::max<double>(constraints.minWidth, hint.width());
        const double height = props().height ? props().height(*m_widget, width) : hint.height();
        const QSizeF size = constraints.constrain({width, height});
        m_widget->resize(size.toSize());
        return size;
    }

    /// Brings the widget to where the last frame put the node.
    virtual void follow() = 0;

    void setWidgetVisible(bool visible) {
        if (!visible)
            releaseFocus(*m_widget);
        m_widget->setVisible(visible);
    }

    bool isSolid() const override { return true; }
    QWidget* hostedWidget() const override { return m_widget; }

    bool isFocusable() const override {
        return m_widget && m_widget->isEnabled() && m_widget->focusPolicy() != Qt::NoFocus;
    }

    QWidget* m_widget = nullptr;
};

/// The widget never paints on the window and never gets the mouse from Qt: the node paints it in
/// its turn and hands the pointer on.
class CompositedNode : public HostedNode {
    void mounted() override {
        HostedNode::mounted();
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget->setContextMenuPolicy(Qt::NoContextMenu);
        QList<QWidget*> parts = m_widget->findChildren<QWidget*>();
        for (QWidget* part : parts << m_widget) {
            part->setAutoFillBackground(false);
            part->setAttribute(Qt::WA_OpaquePaintEvent, false);
            part->installEventFilter(this);
        }
        m_widget->show();
    }

    void update() override {
        HostedNode::update();
        repaint();
    }

    /// Out of view, the widget is hidden, so that screen readers skip it as they skip the painted
    /// elements there; unless it has the focus, which would pass on to another widget.
    void follow() override {
        setWidgetVisible(isShown() && (hasFocus() || !visibleRectInWindow().isEmpty()));
        m_widget->move(rectInWindow().topLeft().toPoint());
    }

    /// The focus may come while the widget is out of view and hidden, which a widget cannot take.
    void focusWithinChanged(bool within) override {
        if (!within || !m_widget || m_widget->isVisible() || !isShown())
            return;
        m_widget->show();
        m_widget->setFocus();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
            return isInputBlocked();
        return event->type() == QEvent::Paint && !m_rendering;
    }

    void paint(QPainter& painter) override {
        const double ratio = root().pixelRatio();
        QImage image(m_widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return;
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        const QScopedValueRollback rendering(m_rendering, true);
        m_widget->render(&image, {}, {}, QWidget::DrawChildren);
        painter.drawImage(QPointF(), image);
    }

    QWidget* partAt(QPointF position) const {
        QWidget* part = m_widget->childAt(position.toPoint());
        return part ? part : m_widget;
    }

    std::optional<Qt::CursorShape> cursorAt(QPointF position) const override {
        return partAt(position)->cursor().shape();
    }

    PressInterest pressInterest(const PointerEvent& event) const override {
        if (!m_widget->isEnabled() || event.button != Qt::LeftButton)
            return PressInterest::none;
        // A finger that moves means to scroll the page; a mouse means to select.
        return event.isTouch ? PressInterest::tap : PressInterest::exclusive;
    }

    void pointerPressed(const PointerEvent& event) override {
        if (isFocusable())
            requestFocus();
        m_pressedPart = partAt(event.position);
        send(event.isDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, event);
    }

    bool pointerMoved(const PointerEvent& event) override {
        if (!event.isTouch)
            send(QEvent::MouseMove, event);
        return false;
    }

    void pointerReleased(const PointerEvent& event) override {
        send(QEvent::MouseButtonRelease, event);
    }

    void send(QEvent::Type type, const PointerEvent& pointer) {
        if (!m_pressedPart)
            return;
        QMouseEvent event(type, m_pressedPart->mapFrom(m_widget, pointer.position),
                          root().mapToGlobal(pointer.windowPosition),
                          type == QEvent::MouseMove ? Qt::NoButton : pointer.button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : pointer.button,
                          pointer.modifiers);
        deliver(*m_pressedPart, event);
    }

    bool scrolled(const ScrollEvent& scroll) override {
        QWidget* part = partAt(scroll.position);
        const QPoint delta = -scroll.delta.toPoint();
        QWheelEvent event(part->mapFrom(m_widget, scroll.position),
                          m_widget->mapToGlobal(scroll.position), delta, delta, Qt::NoButton,
                          scroll.modifiers, Qt::NoScrollPhase, false);
        return deliver(*part, event);
    }

    /// What the widget ignores must not travel up to the root widget, where it came from.
    bool deliver(QWidget& part, QEvent& event) {
        m_widget->setAttribute(Qt::WA_NoMousePropagation);
        return QApplication::sendEvent(&part, &event) && event.isAccepted();
    }

    QPointer<QWidget> m_pressedPart;
    bool m_rendering = false;
};

class NativeNode : public HostedNode {
    void follow() override {
        const QRect area = rectInWindow().toRect();
        const bool live = isReachable() && !isInputBlocked() && m_paintedOnWindow;
        if (!live && m_widget->isVisible()) {
            m_still = m_widget->grab();
            repaint();
        }
        m_widget->move(area.topLeft());
        const QRect uncovered = visibleRectInWindow().toRect().translated(-area.topLeft());
        m_widget->setMask(uncovered == m_widget->rect() ? QRegion() : QRegion(uncovered));
        setWidgetVisible(live && !uncovered.isEmpty());
    }

    void paint(QPainter& painter) override {
        if (m_widget->isHidden() && !m_still.isNull())
            painter.drawPixmap(rect().toRect(), m_still);
        // Anything else is the picture of a transition, over which the widget would stand still.
        const bool onWindow = painter.device()->devType() == QInternal::Widget;
        if (std::exchange(m_paintedOnWindow, onWindow) != onWindow)
            root().frames().schedule();
    }

    QPixmap m_still;
    bool m_paintedOnWindow = false;
};

} // namespace

NodePtr Hosted::createNode() const {
    if (native)
        return std::make_unique<NativeNode>();
    return std::make_unique<CompositedNode>();
}

} // namespace quarn
