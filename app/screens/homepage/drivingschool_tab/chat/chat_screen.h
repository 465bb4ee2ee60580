#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// The messages of a chat, the newest at the bottom. The learner only reads.
struct ChatScreen {
    /// Gives the partner and the participants; the messages are always the store's.
    Ref<V2Chat> chat;

    StatePtr createState() const;
};

} // namespace quarn
