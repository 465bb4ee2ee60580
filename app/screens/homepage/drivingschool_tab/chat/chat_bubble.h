#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// A message's text, which may be HTML, or its file.
struct ChatBubble {
    static constexpr double kMaxWidth = 300;

    bool own = false;
    QString text;
    /// Points at the sender, as the last bubble of a group does.
    bool closingCorner = false;
    QString senderName;
    QColor nameColor;
    Ref<V2File> file;

    Element build(Context& context) const;
};

/// The note that a group was founded or joined. Other events show nothing.
struct SystemChatBubble {
    Ref<V2ChatMessage> message;

    Element build(Context& context) const;
};

/// The ticks under the learner's own messages.
struct ChatReadStatus {
    MessageStatus status;

    Element build(Context& context) const;
};

} // namespace quarn
