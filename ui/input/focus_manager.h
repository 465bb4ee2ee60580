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
    /// Focuses what a dialog opens with, unless the focus is in `scope` already: its first
    /// field, else its `DefaultFocus`, else its first control.
    void focusFirstIn(Node& scope);

    /// The control clicked since the focus last moved; a click does not focus it. A menu,
    /// picker or dialog that it has opened gives the focus to it when it closes.
    Node* lastClicked() const { return m_lastClicked; }
    void noteClicked(Node& node) { m_lastClicked = &node; }

    /// Focus rings show only while the keyboard, rather than the pointer, is in use.
    bool showsFocus() const { return m_showsFocus; }
    void setShowsFocus(bool shows);

    bool handleKey(const QKeyEvent& event);
    void dropUnreachableFocus();

private:
    bool offerUnclaimed(Node& node, const QKeyEvent& event);

    RootWidget& m_root;
    QPointer<Node> m_focused;
    QPointer<Node> m_lastClicked;
    /// The focused node and all above it; what is left of them when that node is removed.
    std::vector<QPointer<Node>> m_chain;
    bool m_showsFocus = false;
};

/// Gives the focus back to a page or layer when that comes to the front again: to the control
/// clicked last in it, which has opened what covered it, or else to where the focus was. Where the
/// page itself holds the focus for its keys, as a `Focus` that is no tab stop does, it keeps it.
class FocusMemory {
public:
    void setActive(Node& scope, bool active);

private:
    QPointer<Node> m_remembered;
};

} // namespace quarn
