#include "ui/input/focus_manager.h"

#include "ui/input/focus.h"
#include "ui/tree/accessible_tree.h"
#include "ui/tree/root_widget.h"

#include <QKeyEvent>

namespace quarn {
namespace {

bool isStop(const Node& node) {
    return node.isTabStop() && node.isFocusable();
}

/// The first node in `scope`, in the order of Tab, that `wanted` accepts.
Node* firstIn(Node& scope, const std::function<bool(Node&)>& wanted) {
    Node* found = nullptr;
    scope.visitReachable([&](Node& node) {
        if (node.blocksInput() || found)
            return false;
        if (wanted(node))
            found = &node;
        return !found;
    });
    return found;
}

} // namespace

void FocusManager::setFocus(Node* node) {
    if (node && !node->isReachable())
        return;
    m_lastClicked = nullptr;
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

void FocusManager::moveFocus(bool forward) {
    std::vector<Node*> stops;
    m_root.topNode().visitReachable([&](Node& node) {
        if (node.isTabStop() || &node == m_focused)
            stops.push_back(&node);
        return !node.blocksInput();
    });
    if (stops.empty())
        return;
    if (!forward)
        std::ranges::reverse(stops);

    auto next = std::ranges::find(stops, m_focused.data());
    if (next != stops.end())
        ++next;
    if (next == stops.end())
        next = stops.begin();
    setShowsFocus(true);
    setFocus(*next);
    (*next)->ensureVisible();
}

void FocusManager::autofocus(Node& node) {
    node.afterLayout([&node] {
        if (node.isFocusable())
            node.requestFocus();
    });
}

void FocusManager::focusFirstIn(Node& scope) {
    if (m_focused && scope.contains(*m_focused))
        return;
    const auto isField = [](Node& node) { return isStop(node) && node.hostedWidget(); };
    const auto isDefault = [](Node& node) {
        return node.element().type() == &kElementType<DefaultFocus>;
    };
    Node* chosen = firstIn(scope, isField);
    if (Node* preferred = chosen ? nullptr : firstIn(scope, isDefault))
        chosen = firstIn(*preferred, isStop);
    if (Node* any = chosen ? chosen : firstIn(scope, isStop))
        setFocus(any);
}

void FocusManager::setShowsFocus(bool shows) {
    if (std::exchange(m_showsFocus, shows) != shows && m_focused)
        m_focused->rebuild();
}

bool FocusManager::handleKey(const QKeyEvent& event) {
    m_root.frames().flush();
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

bool FocusManager::offerUnclaimed(Node& node, const QKeyEvent& event) {
    if (node.blocksInput() || !node.isReachable())
        return false;
    const auto& children = node.childNodes();
    return std::any_of(children.rbegin(), children.rend(),
                       [&](const NodePtr& child) { return offerUnclaimed(*child, event); }) ||
           node.keyUnclaimed(event);
}

void FocusManager::dropUnreachableFocus() {
    if (m_chain.empty() || (m_focused && m_focused->isReachable() && m_focused->isFocusable()))
        return;
    // The nearest one around that can hold the focus inherits it, so that its keys go on working.
    const auto heir = std::ranges::find_if(m_chain, [](const QPointer<Node>& node) {
        return node && node->isFocusable() && node->isReachable();
    });
    setFocus(heir != m_chain.end() ? heir->data() : nullptr);
}

void FocusMemory::setActive(Node& scope, bool active) {
    FocusManager& focus = scope.root().focus();
    if (active) {
        if (m_remembered)
            focus.autofocus(*m_remembered);
        return;
    }
    Node* focused = focus.focused();
    if (focused && !scope.contains(*focused))
        focused = nullptr;
    Node* clicked = focus.lastClicked();
    if (clicked && !scope.contains(*clicked))
        clicked = nullptr;
    const bool pageKeepsKeys = focused && !focused->isTabStop();
    m_remembered = clicked && !pageKeepsKeys ? clicked : focused;
}

} // namespace quarn
