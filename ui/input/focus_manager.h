#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// Knows which node of a tree has the keyboard focus, and delivers the keys.
class FocusManager {
public:
    explicit FocusManager(RootWidget& root) : m_root(root) {}

    Node* focused() const { return m_focused; }
    /// Null takes the focus away. A node out of reach is refused.
    void setFocus(Node* node);
    /// Goes to the next or previous control, as Tab does.
    void moveFocus(bool forward);
    /// Focuses `node` once it has been laid out.
    void autofocus(Node& node);

    /// Focus rings show only while the keyboard, rather than the pointer, is in use.
    bool showsFocus() const { return m_showsFocus; }
    void setShowsFocus(bool shows);

    bool handleKey(const QKeyEvent& event);
    void dropUnreachableFocus();

private:
    bool offerUnclaimed(Node& node, const QKeyEvent& event);

    RootWidget& m_root;
    QPointer<Node> m_focused;
    /// The focused node and all above it; what is left of them when that node is removed.
    std::vector<QPointer<Node>> m_chain;
    bool m_showsFocus = false;
};

/// Gives the focus back to where it was in a page or layer when that comes to the front again.
class FocusMemory {
public:
    void setActive(Node& scope, bool active);

private:
    QPointer<Node> m_remembered;
};

} // namespace quarn
