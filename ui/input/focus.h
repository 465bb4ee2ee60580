#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// Moves the keyboard focus from code. Keep one in a state and hand its address to a control.
class FocusHandle {
public:
    /// Focuses the control now, or as soon as it has been built.
    void requestFocus();
    void unfocus();
    bool hasFocus() const;
    /// Scrolls the control into view, if it has been built.
    void ensureVisible() const;

    /// For the control's node, on each update.
    void attach(Node& node);

private:
    QPointer<Node> m_node;
    bool m_requested = false;
};

/// Observes the focus and the keys of its subtree, and can hold the focus itself.
struct Focus {
    bool focusable = false;
    /// Every point of it acts the same, as on a map or a drawing pad: a floating button may
    /// lie over a part of it.
    bool surface = false;
    /// Takes the focus when first shown.
    bool autofocus = false;
    FocusHandle* focus = nullptr;
    /// The focus has entered or left the subtree.
    std::function<void(bool)> onFocusChange;
    /// Gets the keys that the focused control ignores; returns whether it has used the key.
    std::function<bool(const QKeyEvent&)> onKey;
    Element child;

    NodePtr createNode() const;
};

/// Marks the default button of a dialog: the dialog opens with the first control in `child`
/// focused, unless it has a field, or a control of its own that asks for the focus.
struct DefaultFocus {
    Element child;

    NodePtr createNode() const;
};

/// Wherever the focus lands within `child`, or whatever within it is scrolled into view, all of
/// `child` is brought into view as far as it fits: a field with the notes beneath it.
struct RevealTogether {
    Element child;

    NodePtr createNode() const;
};

/// A key, such as `Qt::Key_F5` or `Qt::CTRL | Qt::Key_F`, and what it does. The number pad counts
/// as the main keys. Without an action the shortcut is off.
struct Shortcut {
    QKeyCombination key;
    Callback action;
};

/// Keys that work wherever the focus is, as long as the child is on the page in front and the
/// focused control has no use for them.
struct Shortcuts {
    std::vector<Shortcut> bindings;
    Element child;

    NodePtr createNode() const;
};

/// Whether the event is this key with exactly these modifiers.
bool isKey(const QKeyEvent& event, QKeyCombination key);

} // namespace quarn
