#include "app/network/websocket_channel.h"

#include "app/network/websocket_dial.h"
#include "core/log.h"

#include <QWebSocket>

#include <array>

namespace quarn {
namespace {

constexpr std::array kReconnectDelays{1s, 3s, 5s, 10s, 20s, 30s};
/// The schedule starts over only after a connection that held this long, so that a backend which
/// accepts and closes at once (as it does for a revoked token) is not called every second.
constexpr auto kProvenAfter = 10s;
/// A frame of the backend carries a code, a name or a notice: some hundred bytes.
constexpr qint64 kLargestFrame = 1 << 20;

} // namespace

WebsocketChannel::~WebsocketChannel() {
    dropConnection();
}

void WebsocketChannel::open(const QUrl& url) {
    m_url = url;
    m_enabled = true;
    m_attempt = 0;
    if (!m_socket)
        connectNow();
}

void WebsocketChannel::disable() {
    m_enabled = false;
    m_reconnect = {};
    dropConnection();
}

void WebsocketChannel::reconnect() {
    dropConnection();
    if (m_enabled)
        open(m_url);
}

bool WebsocketChannel::isConnected() const {
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void WebsocketChannel::send(const WebsocketMessage& message) {
    if (!isConnected())
        return;
    const JsonValue frame = JsonObject{{"type", message.type}, {"payload", message.payload}};
    m_socket->sendTextMessage(QString::fromUtf8(frame.encode()));
}

void WebsocketChannel::connectNow() {
    m_reconnect = {};
    m_openedAt.reset();
    m_socket = dial(*this, m_url, kLargestFrame,
                    {.opened =
                         [this] {
                             m_openedAt = Clock::current().elapsed();
                             greet();
                         },
                     .received = [this](const QString& frame) { read(frame); },
                     .ended = [this](const QString&) { scheduleReconnect(); }});
}

void WebsocketChannel::dropConnection() {
    hangUp(*this, std::exchange(m_socket, nullptr));
}

void WebsocketChannel::scheduleReconnect() {
    dropConnection();
    if (m_openedAt && Clock::current().elapsed() - *m_openedAt >= kProvenAfter)
        m_attempt = 0;
    const auto delay = kReconnectDelays[std::min(m_attempt++, kReconnectDelays.size() - 1)];
    m_reconnect = Clock::current().after(delay, [this] { connectNow(); });
}

void WebsocketChannel::read(const QString& frame) {
    const JsonValue json = JsonValue::tryParse(frame.toUtf8()).value_or(JsonValue());
    const JsonValue payload = json["payload"];
    if (json["type"].isString() && (payload.isObject() || payload.isNull()))
        receive({json["type"].toString(), payload.toObject()});
    else // The frame itself stays out of the log: it may hold a token.
        logWarning("Dropped an unreadable frame on " + m_url.path());
}

} // namespace quarn
