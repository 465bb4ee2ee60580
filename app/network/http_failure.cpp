/*
 * Builds the exceptions that describe failed requests and sorts them for callers that decide what
 * to do next. The text is composed once, when the failure is made. A failure with an answer keeps
 * its status, which the check for deferrals relies on.
 */
#include "app/network/http_failure.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

const char* describe(HttpFailure::Kind kind) {
    using enum HttpFailure::Kind;
    switch (kind) {
    case connectionError: return "Connection error";
    case connectionTimeout: return "Connection time-out";
    case sendTimeout: return "Send time-out";
    case receiveTimeout: return "Receive time-out";
    case cancelled: return "Request cancelled";
    case badCertificate: return "Bad certificate";
    case badResponse: return "Bad response";
    case oversizedAnswer: return "Oversized answer";
    case notReceived: return "Not received";
    case unclassified: break;
    }
    return "Request failed";
}

std::string message(HttpFailure::Kind kind, const ApiPath& path, const QString& detail) {
    // A 404 for /exams reads "Bad response: /exams (status 404)". Passing all three texts in one
    // call keeps a "%1" within the path from being replaced.
    return QString("%1: %2 (%3)").arg(describe(kind), path.shown(), detail).toStdString();
}

} // namespace

HttpFailure::HttpFailure(Kind kind, const ApiPath& path, Cause cause)
    : std::runtime_error(message(kind, path, cause.text)),
      m_kind(kind),
      m_path(path.shown()),
      m_cause(std::move(cause)) {}

HttpFailure::HttpFailure(const ApiPath& path, HttpResponse response)
    : HttpFailure(Kind::badResponse, path, {QString("status %1").arg(response.status)}) {
    // The response is moved only now, since the delegated constructor call above still reads its
    // status.
    m_response = std::move(response);
}

HttpFailure HttpFailure::oversized(const ApiPath& path, int status, qint64 bound) {
    HttpFailure failure(Kind::oversizedAnswer, path,
                        {QString("status %1, more than %2 bytes").arg(status).arg(bound)});
    // Only the status is set, so status() works while the body stays empty.
    failure.m_response = HttpResponse{.status = status};
    return failure;
}

HttpFailure HttpFailure::notReceivedAfter(const HttpFailure& unanswered) {
    return {Kind::notReceived, unanswered.path(), unanswered.cause()};
}

bool isNativeNetworkError(const HttpFailure::Cause& cause) {
    constexpr std::array names{u"ERR_INTERNET_DISCONNECTED", u"ERR_NAME_NOT_RESOLVED",
                               u"ERR_NETWORK_CHANGED", u"ERR_ADDRESS_UNREACHABLE"};
    // The name may stand anywhere within a longer error text.
    return std::ranges::any_of(names, [&](QStringView name) { return cause.text.contains(name); });
}

bool isDeferral(const HttpFailure& failure) {
    // Without an answer the status is -1, which matches none of these. An oversized answer with
    // status 503 does count.
    return failure.status() == 408 || failure.status() == 429 || failure.status() >= 500;
}

} // namespace quarn
