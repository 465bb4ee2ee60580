#pragma once

#include "app/network/http_message.h"

#include <stdexcept>

namespace quarn {

/// What a request throws when it fails. Neither its text nor its path carries a query, a token or
/// a ticket code, so both may be logged and shown.
class HttpFailure : public std::runtime_error {
public:
    enum class Kind {
        connectionError,
        connectionTimeout,
        sendTimeout,
        receiveTimeout,
        cancelled,
        badCertificate,
        badResponse,
        /// The answer came, but grew beyond what its kind may hold (`HttpRequest::answerBound`).
        /// `status()` tells what the backend answered; the body is not kept.
        oversizedAnswer,
        /// A write that got no answer, and of which the backend has since shown that it holds
        /// nothing: it never arrived, so it can be sent again as it was.
        notReceived,
        unclassified,
    };

    /// The error beneath a failure without an answer.
    struct Cause {
        QString text = {};
        /// The operating system's network layer gave up, as opposed to a server that refused or
        /// dropped the connection.
        bool isSocketFailure = false;
    };

    HttpFailure(Kind kind, const ApiPath& path, Cause cause);
    /// An answer with an error status.
    HttpFailure(const ApiPath& path, HttpResponse response);
    /// An answer of `status` that would have held more than `bound` bytes.
    static HttpFailure oversized(const ApiPath& path, int status, qint64 bound);
    /// What `unanswered` turned out to be once the backend showed that it lacks the write.
    static HttpFailure notReceivedAfter(const HttpFailure& unanswered);

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    const Cause& cause() const { return m_cause; }
    /// The answer, when one arrived. Its body is usually JSON.
    const std::optional<HttpResponse>& response() const { return m_response; }
    /// The HTTP status, or -1 without an answer.
    int status() const { return m_response ? m_response->status : -1; }

private:
    Kind m_kind;
    QString m_path;
    Cause m_cause;
    std::optional<HttpResponse> m_response;
};

/// Whether the cause names a missing network.
bool isNativeNetworkError(const HttpFailure::Cause& cause);

/// Whether the backend answered but cannot serve the request now (408, 429, 5xx), so that the same
/// request may well succeed later.
bool isDeferral(const HttpFailure& failure);

} // namespace quarn
