/*
 * Answers questions about a newest-first message list by comparing neighbours: where a day or a
 * group begins and ends, what is unread, and how message indexes and gallery indexes map to each
 * other. The gallery functions share isPicture, so their numbering agrees.
 */
#include "app/screens/homepage/drivingschool_tab/chat/chat_timeline.h"

#include "app/models/records/chat.h"
#include "core/format.h"

#include <algorithm>

namespace quarn {
namespace {

bool isPicture(const Ref<V2ChatMessage>& message) {
    return message->type == MessageType::image && message->image && !message->image->url.isEmpty();
}

/// Whether the message at `index` and the one before it are in different groups.
bool followsBreak(const ChatTimeline& timeline, int index) {
    // Needs an older neighbour at index + 1. A pause of 5:59 keeps the group and 6:00 splits it;
    // the absolute value also covers stamps that are out of order.
    const auto pause =
        timeline.messages[index]->createdAt - timeline.messages[index + 1]->createdAt;
    return timeline.isOwn(index) != timeline.isOwn(index + 1) ||
           std::chrono::abs(pause) >= std::chrono::minutes(6);
}

} // namespace

bool ChatTimeline::isOwn(int index) const {
    return messages[index]->senderID == ownId;
}

bool ChatTimeline::startsDay(int index) const {
    const Ref<V2ChatMessage> older = messages.value(index + 1);
    return !older || older->createdAt.localDate() != messages[index]->createdAt.localDate();
}

bool ChatTimeline::showsName(int index) const {
    // startsDay has to come first: it is true for the oldest message, which keeps followsBreak
    // from reading past the end.
    return startsDay(index) || followsBreak(*this, index);
}

bool ChatTimeline::endsGroup(int index) const {
    return index == 0 || followsBreak(*this, index - 1);
}

int ChatTimeline::firstUnread() const {
    int index = int(messages.size()) - 1;
    while (index >= 0 && (isOwn(index) || messages[index]->status == MessageStatus::read))
        --index;
    return index;
}

QStringList ChatTimeline::pictures() const {
    QStringList addresses;
    for (const auto& message : messages.where(isPicture))
        addresses.append(message->image->url);
    return addresses;
}

int ChatTimeline::indexToImageIndex(int index) const {
    // Counts the newer pictures. With pictures at messages 1, 4 and 6, message 4 gives 1.
    return int(std::count_if(messages.begin(), messages.begin() + index, isPicture));
}

int ChatTimeline::imageIndexToMessageIndex(int imageIndex) const {
    for (int index = 0; index < messages.size(); ++index) {
        // The countdown moves only on pictures.
        if (isPicture(messages[index]) && imageIndex-- == 0)
            return index;
    }
    return 0;
}

QString getDateString(QDate day, QDate today) {
    if (day == today)
        return "Heute";
    return day == today.addDays(-1) ? "Gestern" : kGermanDayFormat.format(day);
}

} // namespace quarn
