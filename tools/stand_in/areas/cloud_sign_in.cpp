/*
 * Answers password sign-in, Google sign-in and token refresh with tokens computed by Accounts. The
 * Google path runs in three steps: googlePage() redirects back with a code, exchangeGoogleCode()
 * trades it for a fixed id token, and signInWithGoogle() accepts that token as the sample learner.
 * Nothing is remembered between the steps; each request carries what the next check needs.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

#include <QCryptographicHash>
#include <QUrlQuery>

// The cloud service's two REST interfaces, and Google's sign-in page with a learner who agrees.
namespace quarn::stand_in {
namespace {

constexpr char refreshPrefix[] = "refresh.";
constexpr char googleIdToken[] = "google-id-token";

Response refusal(const QString& code) {
    return {QJsonObject{{"error", QJsonObject{{"message", code}}}}, 400};
}

QString formField(const QByteArray& form, const QString& name) {
    // A missing field gives an empty string, which callers then refuse as a wrong value.
    return QUrlQuery(QString(form)).queryItemValue(name, QUrl::FullyDecoded);
}

Response signedIn(Server& server, const QString& id) {
    // Names are in camel case here but in snake case in refresh(), since the two interfaces
    // differ. The lifetime is a string in both.
    return QJsonObject{{"idToken", server.accounts().cloudToken(id)},
                       {"refreshToken", QString(refreshPrefix + id)},
                       {"expiresIn", "3600"}};
}

Response signInWithPassword(Server& server, const Request& request) {
    const QString mail = request.json("email").toString();
    const QJsonObject person = server.accounts().find("mail", mail);
    if (person.isEmpty())
        return refusal(mail.contains('@') ? "EMAIL_NOT_FOUND" : "INVALID_EMAIL");
    if (person["password"] != request.json("password"))
        return refusal("INVALID_PASSWORD");
    return signedIn(server, person["id"].toString());
}

Response signInWithGoogle(Server& server, const Request& request) {
    // The id token sits in a form-encoded string inside the JSON body.
    if (formField(request.json("postBody").toString().toUtf8(), "id_token") != googleIdToken)
        return refusal("INVALID_IDP_RESPONSE");
    return signedIn(server, account::learner);
}

Response refresh(Server& server, const Request& request) {
    const QString token = formField(request.body, "refresh_token");
    // Takes everything after the first dot, so "refresh.learner-lena" gives "learner-lena". The
    // prefix is checked separately because section() ignores what stands before the dot.
    const QString id = token.section('.', 1);
    if (!token.startsWith(refreshPrefix) || server.accounts().byId(id).isEmpty())
        return refusal("INVALID_REFRESH_TOKEN");
    // The refresh token holds no revocation count, so after a revocation it still brings an id
    // token with the current count.
    return QJsonObject{{"id_token", server.accounts().cloudToken(id)},
                       {"refresh_token", token},
                       {"expires_in", "3600"}};
}

/// The code is the challenge itself, so the exchange can check the verifier without any state.
Response googlePage(Server&, const Request& request) {
    QUrl back(request.query("redirect_uri"));
    // Replaces any query that redirect_uri already had.
    back.setQuery(
        QUrlQuery{{"code", request.query("code_challenge")}, {"state", request.query("state")}});
    Response redirect;
    redirect.status = 302;
    redirect.headers["Location"] = back.toEncoded();
    return redirect;
}

Response exchangeGoogleCode(Server&, const Request& request) {
    // The PKCE challenge is the SHA-256 of the verifier in URL-safe Base64 without padding, 43
    // characters. Another alphabet or a trailing "=" would never match the code.
    const QString challenge =
        QCryptographicHash::hash(formField(request.body, "code_verifier").toUtf8(),
                                 QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (challenge != formField(request.body, "code"))
        throw Refusal{400, "invalid_grant"};
    return QJsonObject{{"id_token", googleIdToken}};
}

} // namespace

void addCloudSignIn(Server& server) {
    server.route("POST cloud/accounts:signInWithPassword", Access::anyone, signInWithPassword);
    server.route("POST cloud/accounts:signInWithIdp", Access::anyone, signInWithGoogle);
    server.route("POST cloud/token", Access::anyone, refresh);
    server.route("GET cloud/google", Access::anyone, googlePage);
    server.route("POST cloud/google", Access::anyone, exchangeGoogleCode);
}

} // namespace quarn::stand_in
