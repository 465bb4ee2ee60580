/*
 * Ties elements and handles to the window's `FocusManager`, which owns the focus. The nodes read
 * their current properties whenever the manager asks about focus or offers a key, and a handle
 * reaches the manager through the node that attached itself on update. A request made before that
 * waits in the handle.
 */
#include "ui/input/focus.h"

#include "ui/tree/root_widget.h"

#include <QKeyEvent>

namespace quarn {
namespace {

class FocusNode : public NodeOf<Focus> {
    // With `autofocus` alone it can hold the focus, yet is no tab stop of its own.
    bool isFocusable() const override { return props().focusable || props().autofocus; }
    bool isTabStop() const override { return props().focusable; }
    bool isSurface() const override { return props().surface || Node::isSurface(); }

    void update() override {
        // True only when `autofocus` turns from false to true, so later updates with it still set
        // don't pull the focus back.
        if (std::exchange(m_autofocused, props().autofocus) != props().autofocus && m_autofocused)
            root().focus().autofocus(*this);
        if (props().focus)
            props().focus->attach(*this);
        setChild(props().child);
    }

    void focusWithinChanged(bool within) override {
        if (props().onFocusChange)
            props().onFocusChange(within);
    }

    bool keyPressed(const QKeyEvent& event) override {
        return props().onKey && props().onKey(event);
    }

    bool m_autofocused = false;
};

class DefaultFocusNode : public NodeOf<DefaultFocus> {
    void update() override { setChild(props().child); }
};

class RevealTogetherNode : public NodeOf<RevealTogether> {
    void update() override { setChild(props().child); }
};

class ShortcutsNode : public NodeOf<Shortcuts> {
    void update() override { setChild(props().child); }
    bool isComponent() const override { return true; }
    // Keys reach this node from the focused control outward, or through here when nothing on that
    // path used them.
    bool keyUnclaimed(const QKeyEvent& event) override { return keyPressed(event); }

    bool keyPressed(const QKeyEvent& event) override {
        for (const Shortcut& shortcut : props().bindings) {
            // A binding without an action is passed over, so a later one for the same key can
            // still match.
            if (shortcut.action && isKey(event, shortcut.key)) {
                shortcut.action();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void FocusHandle::requestFocus() {
    // Without a node the request is kept for `attach`; with one, any older request is dropped.
    m_requested = !m_node;
    if (!m_node)
        return;
    m_node->requestFocus();
    // The same change of state may be about to show or enable the control.
    m_node->root().focus().autofocus(*m_node);
}

void FocusHandle::unfocus() {
    // Focus held elsewhere is left alone.
    if (hasFocus())
        m_node->root().focus().setFocus(nullptr);
}

bool FocusHandle::hasFocus() const {
    const Node* focused = m_node ? m_node->root().focus().focused() : nullptr;
    return focused && m_node->contains(*focused);
}

void FocusHandle::ensureVisible() const {
    if (m_node)
        m_node->ensureVisible();
}

void FocusHandle::attach(Node& node) {
    m_node = &node;
    // Cleared as it is read, since `attach` runs on each update and one request must move the
    // focus only once.
    if (std::exchange(m_requested, false))
        node.root().focus().autofocus(node);
}

NodePtr Focus::createNode() const {
    return std::make_unique<FocusNode>();
}

NodePtr RevealTogether::createNode() const {
    return std::make_unique<RevealTogetherNode>();
}

NodePtr DefaultFocus::createNode() const {
    return std::make_unique<DefaultFocusNode>();
}

NodePtr Shortcuts::createNode() const {
    return std::make_unique<ShortcutsNode>();
}

bool isKey(const QKeyEvent& event, QKeyCombination key) {
    const auto plain = [](int code) { return code == Qt::Key_Enter ? Qt::Key_Return : code; };
    // A key of the number pad counts as the main one, unless the pad is asked for.
    const Qt::KeyboardModifiers wanted = key.keyboardModifiers();
    const Qt::KeyboardModifiers held = event.modifiers();
    // Enter on the pad matches plain `Qt::Key_Return`: both codes become Return and the keypad
    // flag is masked out. If `key` asks for the pad, only the first comparison can hold, so the
    // main key does not match.
    return plain(event.key()) == plain(key.key()) &&
           (held == wanted || (held & ~Qt::KeypadModifier) == wanted);
}

} // namespace quarn
