#pragma once

#include "app/models/records/notifications.h"
#include "ui/tree/context.h"

namespace quarn {

/// Puts the number of the learner's unread notifications of some topics at its child's corner.
struct StreamableBadge {
    bool show = true;
    std::vector<ParsedRemoteMessageTopic> topics;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
