#pragma once

#include "app/network/http_message.h"
#include "core/task.h"

#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace quarn {

/// How long a peer may take. `connect` and `silence` measure a socket and run on real time; the
/// deadlines bound the whole exchange and run on `Clock`.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(15);
    /// The longest pause while sending or receiving.
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    /// The longest that an exchange may take from start to end, however steadily bytes come: an
    /// answer that trickles in never falls silent for long.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
    /// The same for a request that carries a file, down or up: a PDF, a picture, a form.
    std::chrono::milliseconds fileDeadline = std::chrono::minutes(10);
};

/// Makes single HTTP exchanges. It follows no redirect and keeps no cookie.
class HttpTransport {
public:
    explicit HttpTransport(HttpTimeouts timeouts);
    ~HttpTransport();

    /// Gives the answer whatever its status; throws `HttpFailure` when none arrives whole.
    Task<HttpResponse> exchange(const QUrl& url, const HttpRequest& request);

private:
    HttpTimeouts m_timeouts;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace quarn
