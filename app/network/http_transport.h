#pragma once

#include "app/network/http_message.h"
#include "core/task.h"

#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace quarn {

/// How long a peer may take. These run on real time, not on `Clock`: they measure a socket.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(15);
    /// The longest pause while sending or receiving.
    std::chrono::milliseconds silence = std::chrono::seconds(30);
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
