#include "ui/input/message.h"

#include "core/clock.h"
#include "ui/input/focus_manager.h"
#include "ui/tree/root_widget.h"

namespace quarn {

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

} // namespace quarn
