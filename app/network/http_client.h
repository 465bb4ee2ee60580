#pragma once

#include "app/network/base_urls.h"
#include "app/network/http_transport.h"

#include <functional>

namespace quarn {

/// One stage on the way of every request.
class Interceptor {
public:
    /// Hands a request to the following stages.
    using Next = std::function<Task<HttpResponse>(HttpRequest)>;

    virtual ~Interceptor() = default;
    virtual Task<HttpResponse> intercept(HttpRequest request, Next next) = 0;
};

/// Sends a request through the interceptors and then to the backend, trying the next base URL
/// after a TLS failure and following redirects.
class HttpClient : public QObject {
public:
    HttpClient(BaseUrls baseUrls, HttpTimeouts timeouts);

    /// Interceptors run in the order in which they were added, and must outlive the client's use.
    void addInterceptor(Interceptor& interceptor);

    /// Throws `HttpFailure` unless the answer is a success, and `std::invalid_argument` for a path
    /// that is not valid. The request goes on when its caller stops waiting.
    Task<HttpResponse> send(HttpRequest request);

    const BaseUrls& baseUrls() const { return m_baseUrls; }
    /// How many requests have not ended yet.
    int pendingRequests() const { return m_pendingRequests; }

private:
    Task<HttpResponse> sendFrom(std::size_t stage, HttpRequest request);
    Task<HttpResponse> sendWithFailover(HttpRequest request);
    Task<HttpResponse> sendTo(QString base, HttpRequest request);

    BaseUrls m_baseUrls;
    HttpTransport m_transport;
    std::vector<Interceptor*> m_interceptors;
    int m_pendingRequests = 0;
};

} // namespace quarn
