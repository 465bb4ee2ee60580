#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QWebSocket;

namespace quarn::stand_in {

/// One WebSocket address and the clients connected to it. Its frames are JSON objects.
class Channel : public QObject {
public:
    /// Answers a client's frame.
    std::function<void(QWebSocket& client, const QJsonObject& frame)> onFrame;

    ~Channel() override;

    void adopt(std::unique_ptr<QWebSocket> client);
    const QList<QWebSocket*>& clients() const { return m_clients; }

    static void send(QWebSocket& client, const QJsonObject& frame);
    void broadcast(const QJsonObject& frame);
    void broadcastText(const QString& text);

    /// Cuts every connection, as a failing network would.
    void disconnectClients();

private:
    QList<QWebSocket*> m_clients;
};

/// A frame of the backend's two channels.
QJsonObject backendFrame(const QString& type, const QJsonObject& payload = {});

} // namespace quarn::stand_in
