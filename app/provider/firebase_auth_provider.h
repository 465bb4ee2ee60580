#pragma once

#include "app/models/json/json_value.h"
#include "app/network/http_transport.h"
#include "core/clock.h"

#include <optional>

namespace quarn {

class Opener;
class Session;
class Stores;

/// The cloud service has refused a sign-in; `message` is its code, such as "INVALID_PASSWORD".
class CloudAuthFailure : public Failure {
public:
    using Failure::Failure;
};

/// The deprecated sign-in with an account of the cloud service. The session keeps the refresh
/// token, and asks here for an ID token for as long as the backend has issued no token of its own.
class FirebaseAuthProvider : public QObject {
public:
    explicit FirebaseAuthProvider(Stores& stores);

    Task<> signInWithEmail(QString email, QString password);
    /// Opens the browser and yields whether the user went through with it. Whoever gives up
    /// waiting cancels the task.
    Task<bool> signInWithGoogle();

private:
    /// Empty while no cloud user is signed in.
    Task<QString> idToken();
    Task<> refresh();
    Task<> signInBy(QString method, JsonObject details);
    Task<JsonValue> post(QUrl url, QByteArray contentType, QByteArray body);
    Task<JsonValue> postForm(QUrl url, Query fields);
    void keep(const JsonValue& idToken, const JsonValue& refreshToken, const JsonValue& seconds);

    Session& m_session;
    Opener& m_opener;
    HttpTransport m_http{{}};
    QString m_idToken;
    DateTime m_renewAt;
    std::optional<Task<>> m_refreshing;
};

} // namespace quarn
