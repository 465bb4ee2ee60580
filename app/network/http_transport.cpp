#include "app/network/http_transport.h"

#include "app/network/http_failure.h"
#include "core/clock.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace quarn {
namespace {

using Kind = HttpFailure::Kind;

/// What the reply holds before the exchange has taken it into the body.
constexpr qint64 kReadBuffer = 1 << 20;

/// Qt's own error texts may quote the address with its query, so the error's name stands in.
HttpFailure failureOf(const QNetworkReply& reply, const ApiPath& path) {
    const QString name =
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    switch (reply.error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return {Kind::badCertificate, path, {reply.errorString()}};
    case QNetworkReply::HostNotFoundError:
        return {Kind::unclassified, path, {"ERR_NAME_NOT_RESOLVED"}};
    case QNetworkReply::TemporaryNetworkFailureError:
        return {Kind::unclassified, path, {"ERR_NETWORK_CHANGED"}};
    case QNetworkReply::NetworkSessionFailedError:
        return {Kind::unclassified, path, {"ERR_INTERNET_DISCONNECTED"}};
    case QNetworkReply::UnknownNetworkError:
        return {Kind::connectionError, path, {"ERR_ADDRESS_UNREACHABLE", true}};
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError: return {Kind::connectionError, path, {name}};
    case QNetworkReply::TimeoutError: return {Kind::connectionTimeout, path, {name}};
    case QNetworkReply::OperationCanceledError: return {Kind::cancelled, path, {name}};
    default: return {Kind::unclassified, path, {name}};
    }
}

/// Follows one reply to its end and gives up on it when a phase, or the whole, takes too long.
class Exchange final : public QObject {
public:
    Exchange(QNetworkReply& reply, const HttpRequest& request, HttpTimeouts timeouts)
        : QObject(&reply),
          m_reply(reply),
          m_path(request.path),
          m_silence(timeouts.silence),
          m_bound(request.answerBound()),
          m_deadline(Clock::current().after(request.carriesFile() ? timeouts.fileDeadline
                                                                  : timeouts.deadline,
                                            [this] { giveUp("no whole answer in time"); })) {
        const Kind afterConnecting =
            request.body.isEmpty() ? Kind::receiveTimeout : Kind::sendTimeout;
        const auto connected = [=, this] {
            if (m_phase == Kind::connectionTimeout)
                watch(afterConnecting);
        };
        connect(&reply, &QNetworkReply::encrypted, this, connected);
        // Emitted once the headers are out, which may be long before the body is.
        connect(&reply, &QNetworkReply::requestSent, this, connected);
        connect(&reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            if (sent > 0)
                watch(sent < total ? Kind::sendTimeout : Kind::receiveTimeout);
        });
        const auto receiving = [this] {
            watch(Kind::receiveTimeout);
            take();
        };
        connect(&reply, &QNetworkReply::metaDataChanged, this, receiving);
        connect(&reply, &QNetworkReply::readyRead, this, receiving);
        connect(&reply, &QNetworkReply::finished, this, &Exchange::finish);
        connect(&m_watchdog, &QTimer::timeout, this, [this] { giveUp("no reaction in time"); });
        m_watchdog.start(timeouts.connect);
    }

    Task<HttpResponse> result() { return m_result.task(); }

private:
    void watch(Kind phase) {
        m_phase = phase;
        m_watchdog.start(m_silence);
    }

    void release() {
        m_watchdog.stop();
        m_deadline.cancel();
        m_reply.disconnect(this);
        m_reply.deleteLater();
    }

    void giveUp(const QString& why) { giveUp(HttpFailure(m_phase, m_path, {why})); }

    void giveUp(const HttpFailure& failure) {
        release();
        m_reply.abort();
        m_result.fail(failure);
    }

    /// Moves what has come into the body, and stops an answer as soon as it announces, or has
    /// brought, more than its kind may hold. The reply buffers little (`kReadBuffer`), so a peer
    /// that sends without end waits for this, and stops with it.
    void take() {
        const QVariant announced = m_reply.header(QNetworkRequest::ContentLengthHeader);
        const bool compressed = !m_reply.rawHeader("Content-Encoding").isEmpty();
        // Grown chunk by chunk, a large body would leave the pages of its smaller copies behind.
        if (m_body.isEmpty() && !compressed && announced.toLongLong() <= m_bound)
            m_body.reserve(announced.toLongLong());
        m_body += m_reply.readAll();
        if (m_body.size() > m_bound ||
            (!compressed && announced.isValid() && announced.toLongLong() > m_bound)) {
            const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            giveUp(HttpFailure::oversized(m_path, status, m_bound));
        }
    }

    void finish() {
        take();
        if (m_result.isCompleted())
            return;
        release();
        const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A success status with an error means that the body broke off.
        if (status >= 300 || (status > 0 && m_reply.error() == QNetworkReply::NoError))
            m_result.complete({status, std::move(m_body), m_reply.rawHeader("Location")});
        else if (wasHandshakeCut())
            m_result.fail(HttpFailure(Kind::connectionError, m_path, {"TLS handshake cut off"}));
        else
            m_result.fail(failureOf(m_reply, m_path));
    }

    /// A firewall that blocks a host by its name does this, and Qt reports it like any hang-up.
    bool wasHandshakeCut() const {
        return m_reply.error() == QNetworkReply::RemoteHostClosedError &&
               m_reply.url().scheme() == u"https" && m_phase == Kind::connectionTimeout;
    }

    QNetworkReply& m_reply;
    ApiPath m_path;
    std::chrono::milliseconds m_silence;
    qint64 m_bound;
    QByteArray m_body;
    Kind m_phase = Kind::connectionTimeout;
    QTimer m_watchdog;
    Timer m_deadline;
    Completer<HttpResponse> m_result;
};

QNetworkRequest toQt(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest converted(url);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        converted.setRawHeader(name, value);
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::ManualRedirectPolicy);
    converted.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // An answer history compresses better than the ratio that Qt takes for an attack.
    converted.setDecompressedSafetyCheckThreshold(256 << 20);
    return converted;
}

} // namespace

HttpTransport::HttpTransport(HttpTimeouts timeouts) : m_timeouts(timeouts) {}

HttpTransport::~HttpTransport() = default;

Task<HttpResponse> HttpTransport::exchange(const QUrl& url, const HttpRequest& request) {
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply =
        request.isWrite()
            ? m_manager->sendCustomRequest(toQt(url, request), request.method, request.body)
            : m_manager->get(toQt(url, request));
    // Without a bound, Qt's network thread reads as fast as a peer sends, also after an abort.
    reply->setReadBufferSize(kReadBuffer);
    return (new Exchange(*reply, request, m_timeouts))->result();
}

} // namespace quarn
