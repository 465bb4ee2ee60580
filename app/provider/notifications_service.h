#pragma once

#include "app/models/records/notifications.h"
#include "app/platform/notifications.h"
#include "core/notifier.h"

namespace quarn {

class Stores;

/// Reads push messages, keeps the store's notifications and chats in step with them, and hands them
/// on to the screens. Also shows the application's own notifications.
class NotificationsService : public QObject {
public:
    using Handler = std::function<void(const ParsedRemoteMessage&)>;

    explicit NotificationsService(Stores& stores) : m_stores(stores) {}
    ~NotificationsService() override;

    /// Starts to take messages.
    void init();

    /// For as long as `owner` lives: each message of these topics that arrives while the
    /// application is in front, and each message that the user opens.
    void listenOnMessage(const QObject* owner, std::vector<ParsedRemoteMessageTopic> topics,
                         Handler handler);
    void listenOnOpened(const QObject* owner, Handler handler);

    Task<std::optional<QString>> getFirebaseToken();
    /// Tell the backend to send, or no longer to send, the learner's messages to this device.
    Task<> registerDevice();
    Task<> unregisterDevice();

    void sendSpecialLocalNotification(const QString& title, const QString& text);

private:
    void receive(PushMessaging::Arrival arrival, const PushMessaging::Data& data);
    void updateStore(const ParsedRemoteMessage& message);

    Stores& m_stores;
    Observable<Ref<ParsedRemoteMessage>> m_arrived;
    Observable<Ref<ParsedRemoteMessage>> m_opened;
};

} // namespace quarn
