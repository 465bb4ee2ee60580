/*
 * Passes a request through the interceptors, then picks a base URL, then performs the exchange and
 * follows redirects. Each layer calls the next and awaits its answer, so a failure travels back
 * through the same layers. The base URL in use is shared by all requests, and a TLS failure in one
 * moves the others on too.
 */
#include "app/network/http_client.h"

#include "app/network/http_failure.h"
#include "core/log.h"

namespace quarn {
namespace {

constexpr int kMaxRedirects = 5;

QUrl addressOf(const QString& base, const HttpRequest& request) {
    QString address = base + request.path.encoded();
    // The path may bring a query of its own, in which case the request's query is joined with an
    // ampersand.
    if (!request.query.isEmpty())
        address += (address.contains(u'?') ? u'&' : u'?') + request.query;
    return QUrl(address);
}

/// Where `response` sends the request next, if it is a redirect that is safe to follow. A write
/// follows only those that ask for the same method and body again.
std::optional<QUrl> redirectTarget(const QUrl& from, const HttpRequest& request,
                                   const HttpResponse& response) {
    const bool keepsMethod = response.status == 307 || response.status == 308;
    const bool asksForRead = response.status >= 301 && response.status <= 303;
    const bool mayFollow = keepsMethod || (asksForRead && !request.isWrite());
    if (response.location.isEmpty() || !mayFollow)
        return std::nullopt;
    const QUrl target = from.resolved(QUrl::fromEncoded(response.location));
    // A redirect may go from http to https, but not from https to http.
    if (target.scheme() != u"https" && target.scheme() != from.scheme())
        return std::nullopt;
    return target;
}

bool isTlsFailure(const HttpFailure& failure) {
    return failure.kind() == HttpFailure::Kind::badCertificate ||
           failure.cause().text.contains(u"TLS");
}

} // namespace

HttpClient::HttpClient(BaseUrls baseUrls, HttpTimeouts timeouts)
    : m_baseUrls(std::move(baseUrls)), m_transport(timeouts) {}

void HttpClient::addInterceptor(Interceptor& interceptor) {
    m_interceptors.push_back(&interceptor);
}

Task<HttpResponse> HttpClient::send(HttpRequest request) {
    if (!request.path.isValid())
        throw std::invalid_argument("Refused path: " + request.path.shown().toStdString());
    const Task<HttpResponse> answer = sendFrom(0, std::move(request));
    ++m_pendingRequests;
    // Waiting and fetching the result are separate steps, so the count has dropped before a
    // failure is thrown to the caller.
    co_await answer.settled();
    --m_pendingRequests;
    co_return answer.result();
}

Task<HttpResponse> HttpClient::sendFrom(std::size_t stage, HttpRequest request) {
    // With two interceptors, stages 0 and 1 call them and stage 2 leaves the chain.
    if (stage == m_interceptors.size())
        return sendWithFailover(std::move(request));
    return m_interceptors[stage]->intercept(std::move(request), [this, stage](HttpRequest passed) {
        return sendFrom(stage + 1, std::move(passed));
    });
}

Task<HttpResponse> HttpClient::sendWithFailover(HttpRequest request) {
    if (request.obstacle)
        std::rethrow_exception(request.obstacle);
    // An absolute path names its own host, so there is no base to prepend and none to fail over
    // to.
    if (request.path.isAbsolute())
        co_return co_await sendTo({}, request);

    // The start is fixed here because abandon, also called by other requests, moves the current
    // index. With three addresses and a start at 2, the order is 2, 0, 1.
    const qsizetype first = m_baseUrls.currentIndex();
    for (qsizetype tried = 0;; ++tried) {
        const qsizetype index = (first + tried) % m_baseUrls.size();
        try {
            co_return co_await sendTo(m_baseUrls.at(index), request);
        } catch (const HttpFailure& failure) {
            // Other failures go straight to the caller, so a write that may have arrived is not
            // repeated at another address.
            if (!isTlsFailure(failure))
                throw;
            m_baseUrls.abandon(index);
            if (tried + 1 == m_baseUrls.size())
                throw;
            logWarning("TLS failed at " + m_baseUrls.at(index) + ", trying the next base URL");
        }
    }
}

Task<HttpResponse> HttpClient::sendTo(QString base, HttpRequest request) {
    QUrl url = addressOf(base, request);
    for (int redirects = 0;; ++redirects) {
        // This is checked before each hop, as a redirect can lead to another host. Once removed,
        // the header stays off for the remaining hops; the next base URL starts from a fresh copy
        // of the request that still has it.
        if (!m_baseUrls.contains(url))
            request.headers.remove(header::authorization);
        HttpResponse response = co_await m_transport.exchange(url, request);
        if (response.isSuccess())
            co_return response;
        const std::optional<QUrl> target = redirectTarget(url, request, response);
        // Five redirects are followed; a sixth is thrown as a failure with its status.
        if (!target || redirects == kMaxRedirects)
            throw HttpFailure(request.path, std::move(response));
        url = *target;
    }
}

} // namespace quarn
