/*
 * Decodes raw push data into a message and routes it by the way it arrived: an opened message goes
 * to `m_opened`, while one that came in the foreground updates the store first and then goes to
 * `m_arrived`. The listening methods attach handlers to these two observables, which read the
 * message back from the observable's value. Nothing is received until `init` has set the
 * platform's callback.
 */
#include "app/provider/notifications_service.h"

#include "app/models/codec.h"
#include "app/models/extensions/remote_message.h"
#include "app/models/records/profile.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/stores.h"
#include "core/log.h"

namespace quarn {
namespace {

/// Null for a message that this release does not understand.
Ref<ParsedRemoteMessage> parse(const PushMessaging::Data& data) {
    JsonObject json;
    for (const auto& [key, value] : data.asKeyValueRange())
        json.insert(key, value);
    try {
        return decodeAnswer<ParsedRemoteMessage>(json);
    } catch (const std::exception& failure) {
        // The failure ends here: `receive` sees the null and returns before it touches the store
        // or a listener.
        logWarning("Dropped a push message", failure);
        return {};
    }
}

} // namespace

NotificationsService::~NotificationsService() {
    // The callback is bound to a bare `this`, so it has to go before the object does.
    m_stores.platform().push.onMessage = {};
}

void NotificationsService::init() {
    m_stores.platform().push.onMessage = std::bind_front(&NotificationsService::receive, this);
}

void NotificationsService::listenOnMessage(const QObject* owner,
                                           std::vector<ParsedRemoteMessageTopic> topics,
                                           Handler handler) {
    // The value is dereferenced unchecked, which relies on `receive` setting only messages that it
    // has found not to be null.
    m_arrived.listen(owner, [this, topics = std::move(topics), handler = std::move(handler)] {
        if (std::ranges::count(topics, m_arrived.value()->type))
            handler(*m_arrived.value());
    });
}

void NotificationsService::listenOnOpened(const QObject* owner, Handler handler) {
    m_opened.listen(owner, [this, handler = std::move(handler)] { handler(*m_opened.value()); });
}

Task<std::optional<QString>> NotificationsService::getFirebaseToken() {
    return m_stores.platform().push.token();
}

Task<> NotificationsService::registerDevice() {
    // Without a token the backend is not called, and the task simply ends.
    if (const auto token = co_await getFirebaseToken())
        co_await m_stores.api().putV2StudentFcmToken({.token = *token});
}

Task<> NotificationsService::unregisterDevice() {
    if (const auto token = co_await getFirebaseToken())
        co_await m_stores.api().deleteV2StudentFcmToken({.token = *token});
}

void NotificationsService::sendSpecialLocalNotification(const QString& title, const QString& text) {
    m_stores.platform().notifications.show("special", title, text);
}

void NotificationsService::receive(PushMessaging::Arrival arrival,
                                   const PushMessaging::Data& data) {
    const Ref<ParsedRemoteMessage> message = parse(data);
    if (!message)
        return;
    // This applies to every way of arrival, and the message still goes on to the branches below.
    // The ids "a,,b" dismiss a and b; absent ids dismiss nothing.
    if (message->type == ParsedRemoteMessageTopic::deleteNotification) {
        for (const QString& id :
             message->notificationIds.value_or("").split(',', Qt::SkipEmptyParts))
            m_stores.platform().notifications.dismiss(id);
    }
    if (arrival == PushMessaging::Arrival::opened) {
        m_opened.set(message);
    } else if (arrival == PushMessaging::Arrival::foreground) {
        // The store comes first, so that a handler runs after the notification was handed to the
        // API provider. The two fetches started there may still be under way.
        updateStore(*message);
        m_arrived.set(message);
    }
}

void NotificationsService::updateStore(const ParsedRemoteMessage& message) {
    ApiProvider& api = m_stores.api();
    // Also guards the use of the student's topics below; when nobody is signed in, nothing is
    // added or fetched.
    if (!api.student())
        return;
    const QString key = ParsedRemoteMessageTypeExtension::toCustomString(message.type);
    const auto hasKey = [&](const Ref<V2NotificationTopic>& topic) { return topic->topic == key; };
    // Adds an entry only if the message carries a store id and its topic is among the student's
    // own. The entry is dated by this device's clock, not by the message.
    if (message.notificationStoreId && api.student()->notificationTopics.firstWhere(hasKey)) {
        api.addNotification(V2Notification{.id = *message.notificationStoreId,
                                           .notificationTopic = key,
                                           .date = Clock::current().now()});
    }
    // Both lists are fetched even if no entry was added above, and neither fetch is awaited, so
    // `receive` does not wait for the network.
    launch(api.getV2StudentNotifications());
    launch(api.getV2Chats());
}

} // namespace quarn
