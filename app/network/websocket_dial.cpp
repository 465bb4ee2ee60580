#include "app/network/websocket_dial.h"

#include "app/network/http_transport.h"
#include "core/log.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

namespace quarn {
namespace {

void trust(QWebSocket& socket, const QString& file) {
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(file);
    if (certificates.isEmpty())
        logWarning("No certificate found in " + file);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    socket.setSslConfiguration(configuration);
}

} // namespace

QWebSocket* dial(QObject& owner, const QUrl& url, qint64 largestMessage, WebsocketEvents events,
                 const QString& trustedCertificates) {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &owner);
    if (!trustedCertificates.isEmpty())
        trust(*socket, trustedCertificates);
    // Qt closes the connection with "too much data" as soon as a frame or a message passes these.
    socket->setMaxAllowedIncomingMessageSize(quint64(largestMessage));
    socket->setMaxAllowedIncomingFrameSize(quint64(largestMessage));

    const auto ended = [socket, path = url.path(), largestMessage,
                        report = std::move(events.ended)] {
        if (socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
            const QString why =
                QString("a message over %1 bytes on %2").arg(largestMessage).arg(path);
            logWarning("Closed a connection for " + why);
            report("Closed for " + why);
            return;
        }
        const bool orderly = socket->error() == QAbstractSocket::UnknownSocketError ||
                             socket->error() == QAbstractSocket::RemoteHostClosedError;
        report(orderly ? QString() : socket->errorString());
    };
    QObject::connect(socket, &QWebSocket::connected, &owner, std::move(events.opened));
    QObject::connect(socket, &QWebSocket::textMessageReceived, &owner, std::move(events.received));
    QObject::connect(socket, &QWebSocket::disconnected, &owner, ended);
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &owner,
                     ended);

    QTimer::singleShot(0, socket, [socket, url] { socket->open(url); });
    QTimer::singleShot(HttpTimeouts().connect, socket, [socket] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            emit socket->disconnected();
    });
    return socket;
}

void hangUp(QObject& owner, QWebSocket* socket) {
    if (!socket)
        return;
    socket->disconnect(&owner);
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    socket->deleteLater();
}

} // namespace quarn
