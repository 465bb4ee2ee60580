/*
 * Keeps the clients of one WebSocket address, hands their frames to onFrame as objects and sends
 * frames to one or all. The channel owns its sockets from adopt until they disconnect.
 */
#include "tools/stand_in/http/channel.h"

#include "tools/stand_in/http/json_path.h"

#include <QWebSocket>

namespace quarn::stand_in {

Channel::~Channel() {
    // Done while m_clients still exists, because the disconnect handlers use it.
    disconnectClients();
}

void Channel::adopt(std::unique_ptr<QWebSocket> client) {
    QWebSocket* socket = client.release();
    socket->setParent(this);
    m_clients.append(socket);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
        // Text that is not a JSON object arrives as an empty object.
        if (onFrame)
            onFrame(*socket, parseJson(text.toUtf8()).toObject());
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        m_clients.removeOne(socket);
        socket->deleteLater();
    });
}

void Channel::send(QWebSocket& client, const QJsonObject& frame) {
    client.sendTextMessage(QString::fromUtf8(jsonText(frame)));
}

void Channel::broadcast(const QJsonObject& frame) {
    broadcastText(QString::fromUtf8(jsonText(frame)));
}

void Channel::broadcastText(const QString& text) {
    // Iterates over a copy, as a client that disconnects meanwhile is removed from m_clients.
    for (QWebSocket* client : QList(m_clients))
        client->sendTextMessage(text);
}

void Channel::disconnectClients() {
    // The list is emptied first, so the handlers that abort sets off cannot change the one being
    // walked.
    for (QWebSocket* client : std::exchange(m_clients, {}))
        client->abort();
}

QJsonObject backendFrame(const QString& type, const QJsonObject& payload) {
    return {{"type", type}, {"payload", payload}};
}

} // namespace quarn::stand_in
