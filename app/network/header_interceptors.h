#pragma once

#include "app/network/http_client.h"

namespace quarn {

class Session;

/// Asks for answers in the current language.
class LanguageInterceptor final : public Interceptor {
public:
    explicit LanguageInterceptor(std::function<QString()> language)
        : m_language(std::move(language)) {}

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

private:
    std::function<QString()> m_language;
};

/// Says who asks, and with which program.
class AuthenticationInterceptor final : public Interceptor {
public:
    AuthenticationInterceptor(const Session& session, QString clientVersion)
        : m_session(session), m_clientVersion(std::move(clientVersion)) {}

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

private:
    const Session& m_session;
    QString m_clientVersion;
};

} // namespace quarn
