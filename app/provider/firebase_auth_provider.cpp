/*
 * Signs a user in by email or through Google, and from then on supplies the session with ID
 * tokens. Both ways end in `signInBy`, where `keep` puts the ID token here and the refresh token
 * into the session. The session calls back into `idToken`, which goes through `refresh` when its
 * token is missing or about to expire. Requests leave through `post`, which separates a refusal by
 * the service from other failures.
 */
#include "app/provider/firebase_auth_provider.h"

#include "app/network/backend.h"
#include "app/network/google_sign_in.h"
#include "app/network/http_failure.h"
#include "app/platform/opener.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/settings.h"
#include "app/provider/stores.h"

namespace quarn {
namespace {

/// A token is renewed this long before it runs out.
constexpr auto kRenewalMargin = 5min;
// Caps the lifetime that the service states, so that an absurd number cannot put off renewal for
// longer than a day.
constexpr std::chrono::seconds kLongestLifetime = 24h;

QUrl cloudUrl(const Setting& service, const QString& method) {
    const QString base = service.value();
    // A base with or without a final slash gives the same address: "x/v1" and "x/v1/" both become
    // "x/v1/token".
    QUrl url(base + (base.endsWith('/') ? "" : "/") + method);
    url.setQuery(encodeQuery({{"key", Settings::cloudApiKey.value()}}));
    return url;
}

} // namespace

FirebaseAuthProvider::FirebaseAuthProvider(Stores& stores)
    : m_session(stores.api().backend().session()), m_opener(stores.platform().opener) {
    m_session.setBearerToken([this] { return idToken(); });
    // `m_renewAt` may stay, since `idToken` tests for an empty token first.
    stores.api().signedOut().listen(this, [this] { m_idToken.clear(); });
}

Task<> FirebaseAuthProvider::signInWithEmail(QString email, QString password) {
    co_await signInBy("accounts:signInWithPassword", {{"email", email}, {"password", password}});
}

Task<bool> FirebaseAuthProvider::signInWithGoogle() {
    // Must live until the code is redeemed: the page, the code, the verifier and the redirect
    // address all belong to this one attempt.
    const GoogleSignIn browser;
    const QString clientId = Settings::googleClientId.value();
    const QUrl page = browser.authorizationUrl(Settings::googleAuthUrl.value(), clientId);
    if (!m_opener.openLink(page.toString(QUrl::FullyEncoded)))
        throw Failure("The browser could not be opened");
    const QString code = co_await browser.code();
    if (code.isEmpty())
        co_return false;

    // OAuth requires the redirect address to be the one the page was opened with. The verifier
    // proves that the code is redeemed by whoever asked for it.
    const JsonValue tokens =
        co_await postForm(QUrl(Settings::googleTokenUrl.value()),
                          {{"grant_type", "authorization_code"},
                           {"code", code},
                           {"code_verifier", browser.verifier()},
                           {"redirect_uri", browser.redirectUri()},
                           {"client_id", clientId},
                           {"client_secret", Settings::googleClientSecret.value()}});
    // A form-encoded string that travels as a single field inside the JSON body.
    const QString credential =
        encodeQuery({{"id_token", tokens["id_token"].toString()}, {"providerId", "google.com"}});
    co_await signInBy("accounts:signInWithIdp",
                      {{"postBody", credential}, {"requestUri", browser.redirectUri()}});
    co_return true;
}

Task<> FirebaseAuthProvider::signInBy(QString method, JsonObject details) {
    details["returnSecureToken"] = true;
    const JsonValue answer = co_await post(cloudUrl(Settings::cloudIdentityUrl, method),
                                           "application/json", JsonValue(details).encode());
    keep(answer["idToken"], answer["refreshToken"], answer["expiresIn"]);
    // An expired ticket leaves its token behind, which would take precedence.
    m_session.setToken({});
}

Task<QString> FirebaseAuthProvider::idToken() {
    if (m_session.cloudRefreshToken().isEmpty())
        co_return QString();
    if (m_idToken.isEmpty() || DateTime::now() >= m_renewAt) {
        // Callers that arrive while a renewal is under way wait for that one instead of starting
        // their own.
        if (!m_refreshing || !m_refreshing->isPending())
            m_refreshing = refresh();
        co_await *m_refreshing;
    }
    co_return m_idToken;
}

Task<> FirebaseAuthProvider::refresh() {
    // If the session has moved on during the wait, the answer belongs to the earlier one and is
    // dropped. Otherwise it would overwrite the newer refresh token.
    const int generation = m_session.generation();
    try {
        const JsonValue answer = co_await postForm(
            cloudUrl(Settings::cloudTokenUrl, "token"),
            {{"grant_type", "refresh_token"}, {"refresh_token", m_session.cloudRefreshToken()}});
        if (generation == m_session.generation())
            keep(answer["id_token"], answer["refresh_token"], answer["expires_in"]);
    } catch (const CloudAuthFailure&) {
        // The account is gone or locked. The backend's 401 to the request then signs out.
        m_idToken.clear();
    }
}

void FirebaseAuthProvider::keep(const JsonValue& idToken, const JsonValue& refreshToken,
                                const JsonValue& seconds) {
    // Both are checked before anything is stored, so a bad answer leaves the previous tokens in
    // place.
    if (idToken.toString().isEmpty() || refreshToken.toString().isEmpty())
        throw Failure("The cloud service answered without a token");
    // The seconds may come as a number or as text such as "3600"; text that is no number counts as
    // 0.
    const std::chrono::seconds lifetime(seconds.toInteger(seconds.toString().toLongLong()));
    m_idToken = idToken.toString();
    // 3600 seconds make the token due in 55 minutes. A lifetime of 100 seconds puts the time 200
    // seconds into the past, so the next `idToken` renews at once.
    m_renewAt = DateTime::now() + std::clamp(lifetime, 0s, kLongestLifetime) - kRenewalMargin;
    m_session.setCloudRefreshToken(refreshToken.toString());
}

Task<JsonValue> FirebaseAuthProvider::postForm(QUrl url, Query fields) {
    return post(std::move(url), "application/x-www-form-urlencoded", encodeQuery(fields).toUtf8());
}

Task<JsonValue> FirebaseAuthProvider::post(QUrl url, QByteArray contentType, QByteArray body) {
    // `HttpFailure` below is given this label rather than the URL, whose query can hold the API
    // key.
    const HttpRequest request{.method = "POST",
                              .path = "cloud sign-in",
                              .body = body,
                              .headers = {{"Content-Type", contentType}}};
    const HttpResponse response = co_await m_http.exchange(url, request);
    // A body that is not JSON becomes a null value, so the status still decides what is thrown.
    const JsonValue answer = JsonValue::tryParse(response.body).value_or(JsonValue());
    if (response.isSuccess())
        co_return answer;
    // The code may be followed by an explanation: "WEAK_PASSWORD : …".
    const QString code = answer["error"]["message"].toString().section(' ', 0, 0);
    // Only this combination is a refusal, on which `refresh` drops the ID token. An outage ends in
    // `HttpFailure` instead, which `refresh` lets through.
    if (response.status == 400 && !code.isEmpty())
        throw CloudAuthFailure(code);
    throw HttpFailure(request.path, response);
}

} // namespace quarn
