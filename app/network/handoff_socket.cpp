/*
 * Greets the backend with the device and client version, and passes each received frame on to the
 * listeners.
 */
#include "app/network/handoff_socket.h"

namespace quarn {

void MessageStream::listen(const QObject* owner,
                           std::function<void(const WebsocketMessage&)> callback) const {
    m_arrival.listen(owner, [this, callback = std::move(callback)] { callback(m_latest); });
}

void MessageStream::add(WebsocketMessage message) {
    // The frame must be stored before the notification, since listeners read it from m_latest.
    m_latest = std::move(message);
    m_arrival.notifyListeners();
}

void HandoffSocket::enable(const QString& base) {
    open(QUrl(base + "/ws/auth/handoff"));
}

void HandoffSocket::greet() {
    send({"hello", {{"device", "Desktop"}, {"app_version", m_clientVersion}}});
}

void HandoffSocket::receive(const WebsocketMessage& message) {
    m_messages.add(message);
}

} // namespace quarn
