#pragma once

#include "tools/stand_in/http/request.h"
#include "tools/stand_in/http/response.h"

#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QWebSocket;

namespace quarn::stand_in {

enum class Security { plain, tls };

/// The certificate that the TLS ports present, in PEM form: self-signed, for 127.0.0.1, and made
/// anew for each build folder.
QByteArray certificatePem();

/// The way back to the client of one request. It does nothing once the client is gone.
class Connection {
public:
    explicit Connection(QTcpSocket* socket) : m_socket(socket) {}

    void send(const Response& response) const;
    /// Writes bytes of an answer as they are; the first ones must be those of `head`.
    void write(const QByteArray& bytes) const;
    void close() const;
    bool isOpen() const;

    /// The status line and headers of `response`, which announce its whole body.
    static QByteArray head(const Response& response);

private:
    QPointer<QTcpSocket> m_socket;
};

/// The sockets: accepts HTTP and WebSocket connections on any number of loopback ports.
class Transport {
public:
    struct Handlers {
        std::function<void(Request, Connection)> onRequest;
        /// Decides whether a request to open a WebSocket is granted.
        std::function<bool(Request)> onUpgrade;
        std::function<void(std::unique_ptr<QWebSocket>)> onWebSocket;
    };

    explicit Transport(Handlers handlers);
    ~Transport();

    /// The address, ending in a slash. Port 0 picks a free one; a port that is taken throws.
    QUrl listen(quint16 port, Security security);

    /// Closes the ports and their HTTP connections, until `resume` opens the same ports again.
    void suspend();
    void resume();

private:
    class HttpServer;
    struct Port {
        quint16 number;
        Security security;
    };

    quint16 open(Port port);

    std::unique_ptr<HttpServer> m_http;
    std::vector<Port> m_ports;
};

} // namespace quarn::stand_in
