/*
 * Keeps the learner's chats and notifications in the shared personal data and tells listeners when
 * they change. Reads hand a base class request to fetchNotifyListeners, together with the
 * PersonalData member or the callback that takes the result. Notifications and topic subscriptions
 * are changed locally first, followed by notifyListeners and, where the server must know, by the
 * request, so the screen does not wait for the network.
 */
#include "app/models/extensions/remote_message.h"
#include "app/models/records/chat.h"
#include "app/models/records/feedback.h"
#include "app/models/records/notifications.h"
#include "app/models/records/profile.h"
#include "app/provider/api_provider_fetch.h"
#include "core/clock.h"
#include "core/log.h"

namespace quarn {

Task<> ApiProvider::postAppFeedback(V2FeedbackPost post) {
    constexpr int bestRating = 5;
    // A note of blanks counts as none: rating 5 with "  " brings up the dialog, while rating 5
    // with "Great" or rating 4 goes straight to the post.
    if (isReviewDialogEnabled() && post.rating == bestRating && post.userNote.trimmed().isEmpty()) {
        co_await Clock::current().delay(400ms);
        showReviewDialog();
    }
    co_await postV2StudentFeedback(post);
}

Task<List<V2Chat>> ApiProvider::getV2Chats() {
    return fetchNotifyListeners(ApiProviderBase::getV2Chats(), &PersonalData::chats);
}

Task<List<V2ChatMessage>> ApiProvider::getV2ChatHistory(QString receiverId) {
    // The receiver is captured by value. This method is no coroutine, so its parameter may be gone
    // when the reply arrives and the callback runs.
    const auto store = [this, receiverId](const List<V2ChatMessage>& messages) {
        // If no loaded chat has this receiver, the messages are stored nowhere.
        for (const Ref<V2Chat>& chat : chats()) {
            if (chat->receiver->id == receiverId)
                chat->latestMessages = messages;
        }
    };
    return fetchNotifyListeners(ApiProviderBase::getV2ChatHistory(receiverId), store);
}

Task<List<V2Notification>> ApiProvider::getV2StudentNotifications() {
    return fetchNotifyListeners(ApiProviderBase::getV2StudentNotifications(),
                                &PersonalData::notifications);
}

void ApiProvider::addNotification(const Ref<V2Notification>& notification) {
    // A notification whose id is already known is dropped without waking the listeners.
    if (notifications().firstWhere(
            [&](const auto& known) { return known->id == notification->id; }))
        return;
    m_person.notifications = notifications().copy();
    m_person.notifications.append(notification);
    notifyListeners();
}

Task<> ApiProvider::clearNotifications(ParsedRemoteMessageTopic topic) {
    const QString key = ParsedRemoteMessageTypeExtension::toCustomString(topic);
    const auto isOfTopic = [&](const auto& entry) { return entry->notificationTopic == key; };
    const List<V2Notification> read = notifications().where(isOfTopic);
    // The key marks a topic whose request is still under way, so a second call for it returns at
    // once instead of sending another patch.
    if (read.empty() || m_person.topicsBeingCleared.contains(key))
        co_return;

    m_person.topicsBeingCleared.insert(key);
    if (m_hooks.dismissNotification) {
        for (const Ref<V2Notification>& notification : read)
            m_hooks.dismissNotification(notification->id);
    }
    m_person.notifications = notifications().where(std::not_fn(isOfTopic));
    notifyListeners();
    try {
        // The patch answers with a list of notifications, which replaces the local one. The catch
        // lets a failed request still reach the removal of the key; otherwise this topic could not
        // be cleared again.
        co_await fetchNotifyListeners(patchV2StudentNotificationsRead(key, {}),
                                      &PersonalData::notifications);
    } catch (const std::exception& failure) {
        logDebug(QString("Notifications could not be marked as read: ") + failure.what());
    }
    m_person.topicsBeingCleared.remove(key);
}

Task<> ApiProvider::putV2StudentNotificationTopicSubscription(QString topic) {
    setSubscribed(topic, true);
    co_await ApiProviderBase::putV2StudentNotificationTopicSubscription(topic);
}

Task<> ApiProvider::deleteV2StudentNotificationTopicSubscription(QString topic) {
    setSubscribed(topic, false);
    co_await ApiProviderBase::deleteV2StudentNotificationTopicSubscription(topic);
}

// Without a student nothing happens. An unknown topic changes no entry, yet listeners are still
// notified.
void ApiProvider::setSubscribed(const QString& topic, bool subscribed) {
    if (!student())
        return;
    for (const Ref<V2NotificationTopic>& entry : student()->notificationTopics) {
        if (entry->topic == topic)
            entry->subscribed = subscribed;
    }
    notifyListeners();
}

} // namespace quarn
