/*
 * Carries requests from loopback sockets to the handlers, and answers back to the clients.
 * `listen` opens a port through `open` and binds it to the `HttpServer`, which turns what arrives
 * into a `Request` and hands it on with a `Connection`, or asks whether a WebSocket may open. The
 * ports are remembered in `m_ports`, so that `suspend` can delete the listeners and `resume` can
 * open them again. Answers are written straight to the socket, so `Connection` forms the status
 * line and headers itself.
 */
#include "tools/stand_in/http/transport.h"

#include "tools/stand_in/sample/data_files.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QSslKey>
#include <QSslServer>
#include <QWebSocket>

#include <stdexcept>

namespace quarn::stand_in {
namespace {

QString methodName(QHttpServerRequest::Method method) {
    return QString(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method)))
        .toUpper();
}

Request readRequest(const QHttpServerRequest& http, const QTcpSocket* socket) {
    const QUrl url = http.url();
    // Full encoding keeps spaces and question marks within the path from being taken for
    // separators by `fromLine`. Without a query the line ends in a bare "?", which yields no
    // queries.
    Request request =
        Request::fromLine(methodName(http.method()) + ' ' + url.path(QUrl::FullyEncoded) + '?' +
                          url.query(QUrl::FullyEncoded));
    for (const auto& [name, value] : http.headers())
        request.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    request.body = http.body();
    request.overTls = qobject_cast<const QSslSocket*>(socket) != nullptr;
    return request;
}

std::unique_ptr<QTcpServer> makeListener(Security security) {
    if (security == Security::plain)
        return std::make_unique<QTcpServer>();
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(certificatePem()));
    configuration.setPrivateKey(QSslKey(dataFile("stand_in.key"), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(configuration);
    return listener;
}

} // namespace

QByteArray certificatePem() {
    return dataFile("stand_in.crt");
}

QByteArray Connection::head(const Response& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) +
                      (response.succeeded() ? " OK\r\n" : " Not OK\r\n");
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
}

void Connection::send(const Response& response) const {
    write(head(response) + response.body);
}

void Connection::write(const QByteArray& bytes) const {
    if (isOpen())
        m_socket->write(bytes);
}

bool Connection::isOpen() const {
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::close() const {
    // Queued, so the socket is aborted from the event loop and not while a handler still uses it.
    // Aborting drops bytes that are still waiting to be sent.
    if (m_socket)
        QMetaObject::invokeMethod(m_socket, &QTcpSocket::abort, Qt::QueuedConnection);
}

/// Qt's server without its router: faults need the socket itself.
class Transport::HttpServer : public QAbstractHttpServer {
public:
    explicit HttpServer(Handlers handlers) : m_handlers(std::move(handlers)) {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (hasPendingWebSocketConnections())
                m_handlers.onWebSocket(nextPendingWebSocketConnection());
        });
    }

private:
    // Returning false makes Qt call `missingHandler`, so a refused upgrade is answered with 503.
    // An ordinary request counts as handled at once, since its answer may come later through the
    // `Connection`.
    bool handleRequest(const QHttpServerRequest& http, QTcpSocket* socket) override {
        Request request = readRequest(http, socket);
        // Qt completes the upgrade itself, provided that nothing has been written.
        if (request.header("Upgrade").toLower() == "websocket")
            return m_handlers.onUpgrade(std::move(request));
        m_handlers.onRequest(std::move(request), Connection(socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        Connection(socket).send(Response::error(503, "The channel is not available"));
    }

    Handlers m_handlers;
};

Transport::Transport(Handlers handlers)
    : m_http(std::make_unique<HttpServer>(std::move(handlers))) {}

Transport::~Transport() {
    suspend();
}

QUrl Transport::listen(quint16 port, Security security) {
    // `open` returns the port really in use, so a request for port 0 is stored with the number
    // picked, and `resume` gets the same address back.
    m_ports.push_back({open({port, security}), security});
    return QString("%1://127.0.0.1:%2/")
        .arg(security == Security::tls ? "https" : "http")
        .arg(m_ports.back().number);
}

void Transport::suspend() {
    // A listener owns the connections that it accepted.
    qDeleteAll(m_http->servers());
}

void Transport::resume() {
    // Listeners that are still open hold these ports, so opening them twice would fail.
    if (!m_http->servers().isEmpty())
        return;
    for (const Port& port : m_ports)
        open(port);
}

quint16 Transport::open(Port port) {
    std::unique_ptr<QTcpServer> listener = makeListener(port.security);
    if (!listener->listen(QHostAddress::LocalHost, port.number)) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(port.number) + ": " +
                                 listener->errorString().toStdString());
    }
    const quint16 number = listener->serverPort();
    // The HTTP server takes ownership here. Until then the `unique_ptr` holds the listener and
    // deletes it when listening fails.
    m_http->bind(listener.release());
    return number;
}

} // namespace quarn::stand_in
