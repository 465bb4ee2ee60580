#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// What a dialog, banner or snack bar is to the one who reads it. It has no default, so that
/// every message names it where it is made; the keys that the message takes follow from it
/// (`holdsKeys`), and no control in it needs to remember a flag of its own.
class MessageKind {
public:
    enum Value {
        /// Tells that something failed or was refused. When a key brought it, as after Enter
        /// sent what failed, Enter and Space act on nothing in it for a moment, so that a key
        /// pressed twice cannot dismiss it unread. One that a click brought takes them at once.
        failure,
        /// Asks for a decision. It opens on its safe choice, which takes Enter at once; an
        /// answer that binds, deletes, ends or sends something `commits`, and so waits.
        question,
        /// Tells what needs no decision, as a hint or a step that is done. Keys act at once.
        notice,
    };

    MessageKind() = delete;
    /// Implicit, so that a message reads `.kind = MessageKind::failure`.
    constexpr MessageKind(Value value) : m_value(value) {}

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const MessageKind&) const = default;

private:
    Value m_value;
};

/// Marks its child as a message of `kind`, for the kit's dialogs and snack bars and for a banner
/// that a page shows. It counts as arrived when it is first shown, also where it stands on no
/// page of its own, as a snack bar.
struct Message {
    MessageKind kind;
    Element child;

    NodePtr createNode() const;
};

class MessageNode : public NodeOf<Message> {
public:
    MessageKind kind() const { return props().kind; }

private:
    void mounted() override;
    void update() override { setChild(props().child); }
    std::optional<Arrival> arrival() const override { return m_arrival; }

    Arrival m_arrival;
};

/// The innermost message that `node` lies in, if any.
const MessageNode* messageOf(const Node& node);

/// Whether Enter and Space at `node` act on nothing yet: because what it does `commits`, because
/// the message that it lies in holds them by its kind, or because a key has just brought its page
/// to the front again, with the focus given back to it; and what holds it came to the front a
/// moment ago. Every control that acts on those keys asks here.
bool holdsKeys(const Node& node, bool commits);

} // namespace quarn
