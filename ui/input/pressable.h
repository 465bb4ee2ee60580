#pragma once

#include "ui/input/focus.h"
#include "ui/input/message.h"

#include <QColor>

namespace quarn {

struct PressState {
    bool hovered = false;
    bool pressed = false;
    /// Only while the keyboard is in use.
    bool focused = false;

    bool operator==(const PressState&) const = default;
};

/// Makes its child a control: hover tint and ripple over its fill and beneath its texts, a focus
/// ring on top, Enter and Space, a tooltip, and an accessible role and name. Without any action it
/// is disabled.
struct Pressable {
    Callback onTap;
    /// Also run by the right mouse button and the menu key.
    Callback onLongPress;
    Radii radii;
    /// The colour of the text on it; by default that of the text around. Tint and ripple take
    /// theirs from it, from the colours of the texts it holds and from `ground`, such that each
    /// text reads in every state.
    QColor ink;
    /// What the child paints beneath its text, if it paints anything; over the ground around.
    QColor ground;
    /// The colour of tint and ripple where the child has chosen it, as on a gradient.
    QColor layer;
    /// False leaves out tint and ripple, for a child that shows the state itself.
    bool feedback = true;
    bool focusable = true;
    bool autofocus = false;
    FocusHandle* focus = nullptr;
    /// The action binds, deletes, ends or sends something. Enter and Space then act on it only
    /// once its page or dialog has been in front for a moment, so that a key pressed twice for
    /// what came before cannot confirm it unread. A click acts at once.
    bool commits = false;
    Qt::CursorShape cursor = Qt::PointingHandCursor;
    QString tooltip;
    Accessibility accessibility;
    /// Gets the keys first while this has the focus; returns whether it has used the key.
    std::function<bool(const QKeyEvent&)> onKey;
    /// In place of `child`, for one that looks different when hovered, pressed or focused.
    std::function<Element(PressState)> builder;
    Element child;

    NodePtr createNode() const;
};

/// Shows a message when the mouse rests on the child.
struct Tooltip {
    QString message;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
