#include "ui/input/focus_manager.h"

#include "ui/input/focus.h"
#include "ui/input/focus_place.h"
#include "ui/scroll/scroll_node.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <QKeyEvent>
#include <QWidget>

#include <ranges>

namespace quarn {
namespace {

/// Of a control, so much must show to be seen: a line of its text, or all of a smaller one.
constexpr double kSeen = 16;

/// Whether enough of `node` shows, clear of what covers it, for a person to see what a key does.
bool isInView(const Node& node) {
    const QRectF shown = node.visibleRectInWindow();
    const QSizeF whole = node.rectInWindow().size();
    return !shown.isEmpty() && shown.height() >= std::min(whole.height(), kSeen) - 0.5 &&
           shown.width() >= std::min(whole.width(), kSeen) - 0.5;
}

/// Keys that act on no control: they only qualify another key, move the focus on, leave the page
/// or do what the page does, as F5 does. Shift+F10 is the control's menu.
bool isForNoControl(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Back: return true;
    default: break;
    }
    const bool isFunction = event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
    return isKey(event, Qt::ALT | Qt::Key_Left) ||
           (isFunction && !isKey(event, Qt::SHIFT | Qt::Key_F10));
}

/// The keys with which a scroll view moves when nothing else wants them.
bool isScrollKey(const QKeyEvent& event) {
    return std::ranges::any_of(std::initializer_list<Qt::Key>{Qt::Key_Up, Qt::Key_Down,
                                                              Qt::Key_PageUp, Qt::Key_PageDown,
                                                              Qt::Key_Home, Qt::Key_End},
                               [&event](Qt::Key key) { return isKey(event, key); });
}

/// A key that writes a character, as into a field; AltGr comes as Ctrl and Alt on Windows.
bool isTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !text.isEmpty() && text.front().isPrint() &&
           (held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void FocusManager::setFocus(Node* node) {
    if (node && !node->isReachable())
        return;
    m_lastClicked = nullptr;
    m_givenBack = nullptr;
    m_place = node ? FocusPlace(*node) : FocusPlace();
    std::vector<QPointer<Node>> chain;
    for (Node* above = node; above; above = above->parentNode())
        chain.emplace_back(above);
    if (chain == m_chain)
        return;

    const std::vector<QPointer<Node>> previous = std::exchange(m_chain, chain);
    m_focused = node;
    QWidget* hosted = node ? node->hostedWidget() : nullptr;
    if (!hosted)
        m_root.setFocus();
    else if (!hosted->isAncestorOf(m_root.focusWidget()))
        hosted->setFocus();

    const auto tell = [](const auto& nodes, const auto& except, bool within) {
        for (const QPointer<Node>& each : nodes)
            if (each && std::ranges::find(except, each) == except.end())
                each->focusWithinChanged(within);
    };
    tell(previous, chain, false);
    tell(chain, previous, true);
    if (node && !hosted)
        announceFocus(*node);
}

/// The controls that Tab visits, in the order of the content, and where those nodes among them lie
/// that build only some of their children.
struct FocusManager::Tour {
    struct Part {
        Node* node;
        /// The stops that lie in it.
        std::ptrdiff_t begin;
        std::ptrdiff_t end;
    };

    std::vector<Node*> stops;
    std::vector<Part> parts;
};

FocusManager::Tour FocusManager::tour() const {
    Tour tour;
    m_root.topNode().visitReachable([&](Node& node) {
        if (node.buildsInPart())
            tour.parts.push_back({&node, std::ssize(tour.stops), 0});
        if (node.isTabStop() || &node == m_focused)
            tour.stops.push_back(&node);
        return !node.blocksInput();
    });
    for (Tour::Part& part : tour.parts) {
        part.end = part.begin;
        while (part.end < std::ssize(tour.stops) && part.node->contains(*tour.stops[part.end]))
            ++part.end;
    }
    return tour;
}

bool FocusManager::buildBetween(const Tour& tour, std::ptrdiff_t from, std::ptrdiff_t to,
                                bool forward, quint64 move) {
    // The way from one stop to the next passes the gaps before the stops that it passes; gap `i`
    // lies before stop `i`, and gap `size` after the last. Going round the end, it takes two runs.
    struct Run {
        std::ptrdiff_t first;
        std::ptrdiff_t last;
        bool startsAtFrom;
        bool endsAtTo;
    };
    const std::ptrdiff_t size = std::ssize(tour.stops);
    std::vector<Run> runs;
    if (forward && to > from)
        runs = {{from + 1, to, true, true}};
    else if (forward)
        runs = {{from + 1, size, true, false}, {0, to, false, true}};
    else if (to < from)
        runs = {{to + 1, from, true, true}};
    else
        runs = {{0, from, true, false}, {to + 1, size, false, true}};

    const auto inPart = [&](const Tour::Part& part, std::ptrdiff_t stop) -> const Node* {
        return stop >= part.begin && stop < part.end ? tour.stops[stop] : nullptr;
    };
    bool built = false;
    for (const Run& run : runs)
        for (const Tour::Part& part : tour.parts)
            if (run.first <= part.end && run.last >= part.begin)
                built = part.node->buildBetween(run.startsAtFrom ? inPart(part, from) : nullptr,
                                                run.endsAtTo ? inPart(part, to) : nullptr, forward,
                                                move) ||
                        built;
    return built;
}

void FocusManager::moveFocus(bool forward) {
    // A lazy list may first have to build the rows between the focus and the next control that
    // exists; a few rounds normally do, and the bound only keeps a list of rows without any
    // control from being built whole.
    constexpr int kMostRounds = 64;
    const quint64 move = ++m_tabMoves;
    for (int round = 0;; ++round) {
        const Tour found = tour();
        const std::ptrdiff_t size = std::ssize(found.stops);
        if (size == 0)
            return;
        const auto focused = std::ranges::find(found.stops, m_focused.data());
        const std::ptrdiff_t from = focused != found.stops.end() ? focused - found.stops.begin()
                                    : forward ? startOfFront(found.stops, true).value_or(-1)
                                              : startOfFront(found.stops, false).value_or(size);
        const std::ptrdiff_t to = entered(found,
                                          forward ? (from + 1 < size ? from + 1 : 0)
                                                  : (from - 1 >= 0 ? from - 1 : size - 1),
                                          forward);
        if (round < kMostRounds && buildBetween(found, from, to, forward, move)) {
            m_root.frames().flush();
            continue;
        }
        Node* next = found.stops[to];
        setShowsFocus(true);
        setFocus(next);
        next->ensureVisible();
        return;
    }
}

std::ptrdiff_t FocusManager::entered(const Tour& tour, std::ptrdiff_t next, bool forward) const {
    // Tab that comes into a list which builds only the rows near its view goes on where the
    // person is, at the first control in view, or the last going back; within the list it follows
    // the rows. A list of years of calendar, or one that loads more at its start, has no start
    // that Tab could sensibly go to.
    for (const Tour::Part& part : tour.parts) {
        if (next < part.begin || next >= part.end || (m_focused && part.node->contains(*m_focused)))
            continue;
        // One that shows whole, else one that shows at all, such as a row longer than the view.
        const std::ptrdiff_t step = forward ? 1 : -1;
        std::optional<std::ptrdiff_t> partly;
        for (std::ptrdiff_t stop = forward ? part.begin : part.end - 1;
             stop >= part.begin && stop < part.end; stop += step) {
            const Node& each = *tour.stops[stop];
            const QRectF shown = each.visibleRectInWindow();
            if (!shown.isEmpty() && shown.height() >= each.rectInWindow().height() - 0.5)
                return stop;
            if (!shown.isEmpty() && !partly)
                partly = stop;
        }
        if (partly)
            return *partly;
    }
    return next;
}

std::optional<std::ptrdiff_t> FocusManager::startOfFront(const std::vector<Node*>& stops,
                                                         bool forward) const {
    // A page opened by a click has nothing focused, yet Tab goes on from where the person is.
    Node* front = nullptr;
    Milliseconds latest{-1};
    m_root.topNode().visitReachable([&](Node& node) {
        if (const std::optional<Arrival> arrival = node.arrival();
            arrival && !node.isInputBlocked() && arrival->time >= latest) {
            front = &node;
            latest = arrival->time;
        }
        return !node.blocksInput();
    });
    if (!front)
        return {};
    const auto inFront = [front](const Node* stop) { return front->contains(*stop); };
    if (forward) {
        const auto first = std::ranges::find_if(stops, inFront);
        return first != stops.end() ? std::optional(first - stops.begin() - 1) : std::nullopt;
    }
    const auto last = std::ranges::find_if(stops | std::views::reverse, inFront);
    return last != stops.rend() ? std::optional(stops.rend() - last) : std::nullopt;
}

void FocusManager::autofocus(Node& node) {
    node.afterLayout([this, &node] {
        if (!node.isFocusable())
            return;
        node.requestFocus();
        // Taken without Tab, it must still be seen where it is: below the fold of a small
        // window, Enter would act on a control that the person has not seen.
        if (m_focused == &node)
            node.ensureVisible();
    });
}

void FocusManager::focusFirstIn(Node& scope) {
    if (m_focused && scope.contains(*m_focused))
        return;
    const auto isField = [](Node& node) { return isFocusStop(node) && node.hostedWidget(); };
    const auto isDefault = [](Node& node) {
        return node.element().type() == &kElementType<DefaultFocus>;
    };
    Node* chosen = firstIn(scope, isField);
    if (Node* preferred = chosen ? nullptr : firstIn(scope, isDefault))
        chosen = firstIn(*preferred, isFocusStop);
    if (Node* any = chosen ? chosen : firstIn(scope, isFocusStop)) {
        setFocus(any);
        any->ensureVisible();
    }
}

void FocusManager::focusFirstControlIn(Node& scope) {
    // A control that has asked for the focus itself keeps it, and is shown like the first would
    // be: the keyboard is about to use it.
    const bool isThere = m_focused && scope.contains(*m_focused);
    Node* const chosen = isThere ? m_focused.data() : firstIn(scope, isFocusStop);
    if (!chosen)
        return;
    if (!isThere)
        setFocus(chosen);
    chosen->ensureVisible();
}

void FocusManager::notePointerPressed() {
    m_keyedLast = false;
    setShowsFocus(false);
}

void FocusManager::setShowsFocus(bool shows) {
    if (std::exchange(m_showsFocus, shows) != shows && m_focused)
        m_focused->rebuild();
}

bool FocusManager::handleKey(const QKeyEvent& event) {
    m_root.frames().flush();
    // Held since before the page or dialog of the focus came, or pressed while it was coming:
    // not meant for it.
    if (isHeldForFocus(event) || revealsUnseenFocus(event))
        return true;
    const auto claims = [&event](const QPointer<Node>& node) {
        return node && !node->isInputBlocked() && node->keyPressed(event);
    };
    const bool used = std::ranges::any_of(std::vector(m_chain), claims) ||
                      offerUnclaimed(m_root.topNode(), event);
    // Whatever the keyboard has done, by arrows into a menu or by Escape out of it, the person
    // now needs to see where its next key goes.
    if (used)
        setShowsFocus(true);
    return used;
}

bool FocusManager::revealsUnseenFocus(const QKeyEvent& event) {
    Node* const focused = m_focused;
    if (event.type() != QEvent::KeyPress || !focused || !focused->isTabStop() ||
        isForNoControl(event))
        return false;
    // As last laid out: a frame made here would see the page of a key that came before it.
    if (isInView(*focused))
        return false;
    // Reading on with the keyboard past the focus, as with the wheel.
    if (isScrollKey(event))
        for (Node* around = focused->parentNode(); around && !around->arrival();
             around = around->parentNode())
            if (dynamic_cast<ScrollNode*>(around) && around->keyUnclaimed(event))
                return true;
    setShowsFocus(true);
    // At once, so that the next key, however soon it comes, acts on what is in view.
    focused->ensureVisible({}, false);
    return !(focused->hostedWidget() && isTypedText(event));
}

bool FocusManager::offerUnclaimed(Node& node, const QKeyEvent& event) {
    const std::optional<Arrival> arrival = node.arrival();
    if (node.blocksInput() || !node.isReachable() || (arrival && isHeldSince(event, *arrival)))
        return false;
    const auto& children = node.childNodes();
    return std::any_of(children.rbegin(), children.rend(),
                       [&](const NodePtr& child) { return offerUnclaimed(*child, event); }) ||
           node.keyUnclaimed(event);
}

void FocusManager::noteKey(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyRelease) {
        // Auto-repeat comes as pairs of release and press while the key stays down.
        if (const auto held = m_held.find(event.key());
            held != m_held.end() && !event.isAutoRepeat()) {
            m_released = {event.key(), event.timestamp(), held->second};
            m_held.erase(held);
        }
    } else if (!event.isAutoRepeat()) {
        m_keyedLast = true;
        // Such a pair shares its time. When the press comes too late to be seen with the
        // release, which happens while the window is busy, Qt does not mark them.
        const bool repeats = m_released.key == event.key() && m_released.time != 0 &&
                             m_released.time == event.timestamp();
        m_held[event.key()] = repeats ? m_released.pressedAt : ++m_keyPresses;
        m_released = {};
    } else {
        // Went down before the window had the keyboard: before anything in it arrived.
        m_held.try_emplace(event.key(), 0);
    }
}

bool FocusManager::isHeldSince(const QKeyEvent& event, const Arrival& arrival) const {
    const auto held = m_held.find(event.key());
    return held != m_held.end() && held->second <= arrival.keyPresses;
}

void FocusManager::noteLeaving(Node& node) {
    // Its places are those of now, before what replaces it takes them.
    if (&node == m_focused)
        m_place = FocusPlace(node);
}

void FocusManager::dropUnreachableFocus() {
    if (m_chain.empty() || (m_focused && m_focused->isReachable() &&
                            (m_focused->isFocusable() || isDisabledControl(*m_focused))))
        return;
    if (Node* heir = m_place.heir(); heir && heir != m_focused) {
        const FocusPlace place = m_place;
        setFocus(heir);
        // Brought into view only where it is not, so that nothing moves under the pointer.
        if (m_focused == heir && !isInView(*heir))
            heir->ensureVisible({}, false);
        if (m_focused == heir)
            return;
        m_place = place;
    }
    // Its page has gone, or lies behind another now, which has its own focus: the nearest node
    // around it that can hold the focus keeps the keys working, until that page gives it.
    const auto heir = std::ranges::find_if(m_chain, [](const QPointer<Node>& node) {
        return node && node->isFocusable() && node->isReachable();
    });
    setFocus(heir != m_chain.end() ? heir->data() : nullptr);
}

void FocusManager::restore(const FocusPlace& place, Node& scope) {
    scope.afterLayout([this, place] {
        Node* const target = place.heir();
        if (!target || target == m_focused)
            return;
        setFocus(target);
        // Taken without Tab, it must still be seen where it is.
        if (m_focused == target) {
            m_givenBack = target;
            target->ensureVisible();
        }
    });
}

void FocusManager::windowResized() {
    if (m_focused)
        m_focused->ensureVisible({}, false);
}

void FocusMemory::setActive(Node& scope, bool active) {
    FocusManager& focus = scope.root().focus();
    if (active) {
        if (m_remembered)
            focus.restore(*m_remembered, scope);
        return;
    }
    Node* focused = focus.focused();
    if (focused && !scope.contains(*focused))
        focused = nullptr;
    Node* clicked = focus.lastClicked();
    if (clicked && !scope.contains(*clicked))
        clicked = nullptr;
    const bool pageKeepsKeys = focused && !focused->isTabStop();
    Node* const remembered = clicked && !pageKeepsKeys ? clicked : focused;
    m_remembered = remembered ? std::optional(FocusPlace(*remembered)) : std::nullopt;
}

} // namespace quarn
