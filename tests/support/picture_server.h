/*
 * A test fills `files` with bodies by path, gets an address from `url` and lets the code under
 * test fetch it; the answer comes from the map, and the path is noted in `requests`. Connections
 * are handled by signals, so nothing is answered while a test blocks the event loop.
 */
#pragma once

#include "ui/pictures/image_codec.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace quarn::test {

inline QByteArray plainPng(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return encodeImage(image, "png");
}

/// Serves `files` over HTTP on the loopback address, and 404 for any other path.
class PictureServer : public QTcpServer {
public:
    PictureServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    QString url(const QString& path) const {
        return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QMap<QString, QByteArray> files;
    QStringList requests;

private:
    // The path is the second word of the request line: "GET /a.png HTTP/1.1" gives "/a.png". Keys
    // of `files` therefore start with a slash, as does what `url` is given.
    void answer(QTcpSocket& socket) {
        const QString path = socket.readAll().split(' ').value(1);
        requests.append(path);
        // An unknown path gives an empty body here, so the 404 goes out with a Content-Length of
        // 0.
        const QByteArray body = files.value(path);
        socket.write((files.contains(path) ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                     ("\r\nContent-Length: " + QByteArray::number(body.size())) + "\r\n\r\n" +
                     body);
    }
};

} // namespace quarn::test
