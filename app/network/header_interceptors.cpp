/*
 * Adds the language, content type, client version and sign-in headers to a request before handing
 * it to the next stage.
 */
#include "app/network/header_interceptors.h"

#include "app/network/http_failure.h"
#include "app/network/session.h"

namespace quarn {

Task<HttpResponse> LanguageInterceptor::intercept(HttpRequest request, Next next) {
    // The language is asked for on each request, so a change applies from the next one.
    request.headers[header::acceptLanguage] = m_language().toUtf8();
    return next(std::move(request));
}

Task<HttpResponse> AuthenticationInterceptor::intercept(HttpRequest request, Next next) {
    if (!request.headers.contains(header::contentType))
        request.headers[header::contentType] = "application/json";
    request.headers[header::clientVersion] = m_clientVersion.toUtf8();

    // Renewing the sign-in can take time, and the session may end meanwhile. If the generation was
    // 3 before the wait and is 4 after it, the request is cancelled instead of going out for the
    // wrong session.
    const int generation = m_session.generation();
    try {
        if (const QString authorization = co_await m_session.authorization();
            !authorization.isEmpty())
            request.headers[header::authorization] = authorization.toUtf8();
    } catch (const std::exception&) {
        // Sent without its token the request would earn a 401, and that signs the person out.
        request.obstacle =
            std::make_exception_ptr(HttpFailure(HttpFailure::Kind::connectionError, request.path,
                                                {"the sign-in could not be renewed"}));
    }
    if (generation != m_session.generation())
        throw HttpFailure(HttpFailure::Kind::cancelled, request.path, {"the session has ended"});
    co_return co_await next(std::move(request));
}

} // namespace quarn
