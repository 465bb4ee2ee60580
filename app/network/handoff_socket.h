#pragma once

#include "app/network/websocket_channel.h"
#include "core/notifier.h"

namespace quarn {

/// Hands each frame to those who listen at that moment.
class MessageStream {
public:
    /// Calls `callback` for as long as `owner` lives.
    void listen(const QObject* owner, std::function<void(const WebsocketMessage&)> callback) const;
    void add(WebsocketMessage message);

private:
    Notifier m_arrival;
    WebsocketMessage m_latest;
};

/// The channel over which the phone app hands its sign-in to this computer.
class HandoffSocket final : public WebsocketChannel {
public:
    explicit HandoffSocket(QString clientVersion) : m_clientVersion(std::move(clientVersion)) {}

    /// `base` is `BaseUrls::webSocketBase`. Each connection is greeted with a fresh code.
    void enable(const QString& base);

    /// Every frame that the backend sends.
    const MessageStream& messageStream() const { return m_messages; }

private:
    void greet() override;
    void receive(const WebsocketMessage& message) override;

    QString m_clientVersion;
    MessageStream m_messages;
};

} // namespace quarn
