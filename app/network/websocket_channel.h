#pragma once

#include "app/models/json/json_value.h"
#include "core/clock.h"

#include <QObject>
#include <QUrl>

class QWebSocket;

namespace quarn {

/// One frame of a backend channel.
struct WebsocketMessage {
    QString type;
    JsonObject payload = {};
};

/// One connection to a WebSocket channel of the backend. While the channel is enabled, a lost
/// connection is made again after 1, 3, 5, 10, 20 and from then on 30 seconds.
class WebsocketChannel : public QObject {
public:
    ~WebsocketChannel() override;

    /// Closes the connection for good.
    void disable();
    /// Replaces the connection with a new one at once, if the channel is enabled.
    void reconnect();

    bool isConnected() const;
    bool isWaitingToReconnect() const { return m_enabled && !m_socket; }

protected:
    WebsocketChannel() = default;

    /// Switches the channel on, and connects unless a connection is open.
    void open(const QUrl& url);
    void send(const WebsocketMessage& message);

    virtual void greet() = 0;
    virtual void receive(const WebsocketMessage& message) = 0;

private:
    void connectNow();
    void dropConnection();
    void scheduleReconnect();
    void read(const QString& frame);

    QUrl m_url;
    QWebSocket* m_socket = nullptr;
    bool m_enabled = false;
    std::size_t m_attempt = 0;
    std::optional<Milliseconds> m_openedAt;
    Timer m_reconnect;
};

} // namespace quarn
