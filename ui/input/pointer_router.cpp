/*
 * Routes the window's mouse and wheel events to the nodes under the pointer. A press collects the
 * interested nodes in `m_pressed`; moves go to them until one claims the pointer, which cancels
 * the rest, and the release goes to those that are left. `track` keeps the shared pointer state
 * and the samples for the velocity, and `eventFor` gives each node its own copy in local
 * coordinates. Hover runs beside this from `m_mouse`, and sets the cursor and the delayed tooltip.
 */
#include "ui/input/pointer_router.h"

#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/layout/sizing.h"
#include "ui/tree/root_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>

namespace quarn {
namespace {

constexpr Milliseconds kTooltipDelay = 500ms;
/// Only the end of a drag tells how fast the pointer was let go.
constexpr Milliseconds kVelocityWindow = 100ms;
constexpr double kPixelsPerLine = 32;

// `transformTo(nullptr)` leads from the node to the window, so its inverse leads back.
QPointF toLocal(const Node& node, QPointF windowPosition) {
    return node.transformTo(nullptr).inverted().map(windowPosition);
}

Element tooltipBubble(const Node& node) {
    const ColorScheme& colors = node.colors();
    const Box bubble{
        .color = colors.inverseSurface,
        .radii = 6,
        .padding = {8, 4},
        .child = Text{node.tooltip(), TextStyle::bodySmall.withColor(colors.onInverseSurface)},
    };
    // The bubble ignores the pointer, so that it does not take the hover from the node that it
    // describes.
    return IgnorePointer{.child = Popup{.anchor = node.rectInWindow(),
                                        .alignment = 0,
                                        .gap = 4,
                                        .child = Constrained{.maxWidth = 320, .child = bubble}}};
}

} // namespace

bool PointerRouter::handle(QEvent& event) {
    const bool isButton = event.type() == QEvent::MouseButtonPress ||
                          event.type() == QEvent::MouseButtonDblClick ||
                          event.type() == QEvent::MouseButtonRelease;
    // A count rather than a flag: a handler may run an event loop of its own, and the end of a
    // nested click must not end the outer one.
    s_answering += isButton ? 1 : 0;
    const auto answered = qScopeGuard([isButton] { s_answering -= isButton ? 1 : 0; });
    switch (event.type()) {
    // Qt sends a double click in place of the second press, so it has to start a press as well.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: press(static_cast<QMouseEvent&>(event)); return true;
    case QEvent::MouseMove: move(static_cast<QMouseEvent&>(event)); return true;
    case QEvent::MouseButtonRelease: release(static_cast<QMouseEvent&>(event)); return true;
    case QEvent::Wheel: scroll(static_cast<QWheelEvent&>(event)); return true;
    // The release may go to another window, so the press is given up here. The mouse position is
    // dropped too, which ends all hovering.
    case QEvent::WindowDeactivate: cancelAllBut(nullptr); [[fallthrough]];
    case QEvent::Leave:
        m_mouse.reset();
        refreshHover();
        return false;
    default: return false;
    }
}

void PointerRouter::press(const QMouseEvent& event) {
    // A second button is ignored while the first is held: with left down, a right press leaves
    // left in the mask. The same button again gives zero and starts anew, even if its release was
    // lost.
    if (event.buttons() & m_pointer.button & ~event.button())
        return;
    cancelAllBut(nullptr);
    m_root.frames().flush();
    hideTooltip();
    m_root.focus().notePointerPressed();
    m_samples.clear();
    m_pointer = {.windowPosition = event.position(),
                 .button = event.button(),
                 .isTouch = event.deviceType() == QInputDevice::DeviceType::TouchScreen,
                 .isDoubleClick = event.type() == QEvent::MouseButtonDblClick};
    track(event);

    bool tapTaken = false;
    // The first node to ask for a tap shuts out later ones that ask for a tap, but not those that
    // ask for a drag. Of tap, drag, tap and exclusive in this order, the first, second and fourth
    // join, and the search ends.
    for (Node* node : m_root.nodesAt(event.position())) {
        const PressInterest interest = node->pressInterest(eventFor(*node));
        if (interest == PressInterest::none || (interest == PressInterest::tap && tapTaken))
            continue;
        m_pressed.emplace_back(node);
        tapTaken = tapTaken || interest != PressInterest::drag;
        if (interest == PressInterest::exclusive)
            break;
    }
    // A click on nothing in particular leaves the text field.
    if (const Node* focused = m_root.focus().focused();
        !tapTaken && event.button() == Qt::LeftButton && focused && focused->hostedWidget())
        m_root.focus().setFocus(nullptr);

    // The second click of a double click goes only where the first went, and not to the page or
    // dialog that the first has opened.
    if (m_pointer.isDoubleClick)
        std::erase_if(m_pressed, [this](const QPointer<Node>& node) {
            return std::ranges::find(m_firstClick, node) == m_firstClick.end();
        });
    m_firstClick = m_pressed;
    // Comes before the nodes hear of the press, so that a focus set by their own handlers has the
    // last word.
    focusPressedControl();

    // Goes over a copy, as a handler may change `m_pressed`; the `QPointer`s turn null for nodes
    // that it deletes.
    for (const QPointer<Node>& node : std::vector(m_pressed))
        if (node)
            node->pointerPressed(eventFor(*node));
}

/// A click focuses the control that it goes to, as in every desktop toolkit, so that Tab goes on
/// from there; the ring stays hidden until a key is used. A page that holds the keys itself, by a
/// `Focus` around the control that is no tab stop, keeps them. A hosted widget sees to itself.
void PointerRouter::focusPressedControl() {
    if (m_pointer.button != Qt::LeftButton)
        return;
    const auto control = std::ranges::find_if(m_pressed, [](const QPointer<Node>& node) {
        return node && node->isTabStop() && node->isFocusable() && !node->hostedWidget();
    });
    if (control == m_pressed.end())
        return;
    FocusManager& focus = m_root.focus();
    const Node* focused = focus.focused();
    if (focused && !focused->isTabStop() && focused->contains(**control))
        return;
    focus.setFocus(*control);
}

void PointerRouter::move(const QMouseEvent& event) {
    // The system swallows the release when it takes over, as for moving the window.
    if (event.buttons() == Qt::NoButton)
        cancelAllBut(nullptr);
    track(event);
    for (const QPointer<Node>& node : std::vector(m_pressed)) {
        // The first node to return true wins the pointer, and the others are cancelled at once.
        // From then on it alone gets the moves and the release.
        if (node && node->pointerMoved(eventFor(*node))) {
            cancelAllBut(node);
            break;
        }
    }

    // A finger does not hover, so touch leaves `m_mouse` and the hovered nodes as they are.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    m_mouse = event.position();
    refreshHover();
    for (const QPointer<Node>& node : std::vector(m_hovered))
        if (node)
            node->hoverMoved(toLocal(*node, event.position()));
}

void PointerRouter::release(const QMouseEvent& event) {
    if (event.button() != m_pointer.button)
        return;
    m_root.frames().flush();
    track(event);
    m_pointer.velocity = velocity();
    // Taken off the list first, so that a cancellation from within a handler finds nothing left to
    // cancel. A node that has gone out of reach or is blocked since the press gets a cancellation
    // instead of the release.
    for (const QPointer<Node>& node : std::exchange(m_pressed, {})) {
        if (node && node->isReachable() && !node->isInputBlocked())
            node->pointerReleased(eventFor(*node));
        else if (node)
            node->pointerCancelled();
    }
}

void PointerRouter::scroll(QWheelEvent& event) {
    m_root.frames().flush();
    hideTooltip();
    const bool isPrecise = !event.pixelDelta().isNull() && event.phase() != Qt::NoScrollPhase;
    // A notch has an angle of 120, which is `DefaultDeltasPerStep`. At 3 lines a step, an angle of
    // -120 becomes 120 / 120 * 96 = 96 pixels; the sign is turned, so that scrolling down is
    // positive.
    const double perStep = kPixelsPerLine * QApplication::wheelScrollLines();
    QPointF delta =
        isPrecise ? QPointF(-event.pixelDelta())
                  : QPointF(-event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep * perStep;
    if (event.modifiers() & Qt::ShiftModifier)
        delta = delta.transposed();
    for (Node* node : m_root.nodesAt(event.position()))
        if (node->scrolled({toLocal(*node, event.position()), delta, isPrecise, event.modifiers()}))
            break;
    event.accept();
}

void PointerRouter::cancelAllBut(const Node* winner) {
    // The list is emptied before anyone is told, so a handler that leads back here cannot cancel a
    // node twice. The winner alone is put back; with null, nobody is.
    for (const QPointer<Node>& node : std::exchange(m_pressed, {})) {
        if (node && node == winner)
            m_pressed.push_back(node);
        else if (node)
            node->pointerCancelled();
    }
}

void PointerRouter::track(const QMouseEvent& event) {
    m_pointer.delta = event.position() - m_pointer.windowPosition;
    // `press` sets the position before it calls this, so both delta and travel start at zero
    // there. Travel then adds up to the whole way from the press.
    m_pointer.travel += m_pointer.delta;
    m_pointer.windowPosition = event.position();
    m_pointer.modifiers = event.modifiers();

    const Milliseconds now = Clock::current().elapsed();
    m_samples.push_back({event.position(), now});
    // The sample just added has an age of zero, so the loop stops there at the latest and the list
    // is never left empty.
    while (now - m_samples.front().time > kVelocityWindow)
        m_samples.pop_front();
}

// In pixels per second, over the samples kept: 30 pixels in 60 ms give 500. After a rest of more
// than 100 ms only the release's own sample is left, so the time is zero and so is the velocity.
// Needs a call of `track` before it.
QPointF PointerRouter::velocity() const {
    const std::chrono::duration<double> time = m_samples.back().time - m_samples.front().time;
    const QPointF way = m_samples.back().position - m_samples.front().position;
    return time.count() > 0 ? way / time.count() : QPointF();
}

PointerEvent PointerRouter::eventFor(const Node& node) const {
    PointerEvent event = m_pointer;
    event.position = toLocal(node, event.windowPosition);
    return event;
}

void PointerRouter::refreshHover() {
    const std::vector<Node*> path = m_mouse ? m_root.nodesAt(*m_mouse) : std::vector<Node*>();
    const std::vector<QPointer<Node>> previous =
        std::exchange(m_hovered, {path.begin(), path.end()});
    // Nodes that are left hear of it before the new ones are entered. Without a mouse position the
    // path is empty, so every hovered node is left.
    for (const QPointer<Node>& node : previous)
        if (node && std::ranges::find(path, node.data()) == path.end())
            node->hoverChanged(false);

    std::optional<Qt::CursorShape> cursor;
    Node* withTooltip = nullptr;
    for (Node* node : path) {
        if (std::ranges::find(previous, node, &QPointer<Node>::data) == previous.end())
            node->hoverChanged(true);
        if (!cursor)
            cursor = node->cursorAt(toLocal(*node, *m_mouse));
        if (!withTooltip && !node->tooltip().isEmpty())
            withTooltip = node;
    }
    // While a press is on, the cursor stays as it was, even if a drag leads over other nodes. The
    // first node on the path that names a cursor decides it.
    if (m_pressed.empty() && m_root.cursor().shape() != cursor.value_or(Qt::ArrowCursor))
        m_root.setCursor(cursor.value_or(Qt::ArrowCursor));
    offerTooltip(withTooltip);
}

void PointerRouter::offerTooltip(Node* node) {
    // `hideTooltip` keeps `m_tooltipNode`, so after a click or a turn of the wheel the tooltip
    // stays away until the pointer has been over something else.
    if (node == m_tooltipNode)
        return;
    hideTooltip();
    m_tooltipNode = node;
    if (node)
        m_tooltipDelay = Clock::current().after(kTooltipDelay, [this] { showTooltip(); });
}

void PointerRouter::showTooltip() {
    if (Node* node = m_tooltipNode)
        m_tooltip = node->overlay().insert(
            *node, {.kind = OverlayKind::passing, .child = tooltipBubble(*node)});
}

void PointerRouter::hideTooltip() {
    // Cancels the delay as well, so that a tooltip still waiting does not appear after the press
    // or scroll that hid it.
    m_tooltipDelay.cancel();
    if (m_tooltipNode)
        m_tooltipNode->overlay().remove(std::exchange(m_tooltip, 0));
}

} // namespace quarn
