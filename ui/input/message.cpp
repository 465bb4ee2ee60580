#include "ui/input/message.h"

#include "core/clock.h"
#include "ui/input/focus_manager.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

/// How long a control that commits takes no keys after its page or dialog came to the front.
constexpr Milliseconds kCommitDelay = 500ms;

} // namespace

void MessageNode::mounted() {
    m_arrival =
        Arrival{Clock::current().elapsed(), root().focus().keyPresses(), root().lastPressWasKey()};
}

NodePtr Message::createNode() const {
    return std::make_unique<MessageNode>();
}

const MessageNode* messageOf(const Node& node) {
    if (const auto* own = dynamic_cast<const MessageNode*>(&node))
        return own;
    return node.ancestor<MessageNode>();
}

bool holdsKeys(const Node& node, bool commits) {
    const Arrival arrival = node.latestArrival();
    // A key that closed what lay above gave the focus back to a control that the learner has not
    // seen again yet: the same key pressed twice must not act on it. Once they have moved the
    // focus themselves, they know where it is.
    bool waits = commits ||
                 (arrival.returned && arrival.answersKey && node.root().focus().isGivenBack(node));
    if (const MessageNode* message = messageOf(node)) {
        switch (message->kind().value()) {
        case MessageKind::failure: waits = waits || arrival.answersKey; break;
        // Its safe choice takes a stray Enter at once; an answer that acts `commits`.
        case MessageKind::question:
        case MessageKind::notice: break;
        }
    }
    return waits && Clock::current().elapsed() - arrival.time < kCommitDelay;
}

} // namespace quarn
