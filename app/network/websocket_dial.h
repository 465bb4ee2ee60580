#pragma once

#include <QString>

#include <functional>

class QObject;
class QUrl;
class QWebSocket;

namespace quarn {

/// What the owner of a WebSocket connection hears of it. None is called before `dial` returns.
struct WebsocketEvents {
    std::function<void()> opened;
    std::function<void(const QString& frame)> received;
    /// With the error's text, or none after an orderly close. The owner then calls `hangUp`.
    std::function<void(const QString& error)> ended;
};

/// Opens a connection that belongs to `owner`, trusting the system's certificates and those in the
/// file `trustedCertificates`. A handshake that takes longer than 15 seconds ends it, and so does a
/// message of more than `largestMessage` bytes, which is logged and never handed on.
QWebSocket* dial(QObject& owner, const QUrl& url, qint64 largestMessage, WebsocketEvents events,
                 const QString& trustedCertificates = {});

/// Closes and releases `socket`, which may be null. `owner` hears nothing more of it.
void hangUp(QObject& owner, QWebSocket* socket);

} // namespace quarn
