#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <QStringList>

namespace quarn {

/// How the messages of a chat relate to each other. They come newest first, so the message at
/// `index + 1` is the one before.
struct ChatTimeline {
    List<V2ChatMessage> messages;
    /// The learner's chat identity.
    std::optional<QString> ownId;

    bool isOwn(int index) const;
    bool startsDay(int index) const;
    /// A group is what one side wrote without a pause of more than five minutes.
    bool showsName(int index) const;
    bool endsGroup(int index) const;
    /// The oldest message of the other side that is not read, or -1.
    int firstUnread() const;

    /// The addresses of the pictures, newest first.
    QStringList pictures() const;
    int indexToImageIndex(int index) const;
    int imageIndexToMessageIndex(int imageIndex) const;
};

/// "Heute", "Gestern" or the date.
QString getDateString(QDate day, QDate today);

} // namespace quarn
