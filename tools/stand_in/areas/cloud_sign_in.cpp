#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

#include <QUrlQuery>

namespace quarn::stand_in {
namespace {

constexpr char tokenLifetimeSeconds[] = "3600";

Response cloudError(const QString& code) {
    return {QJsonObject{{"error", QJsonObject{{"code", 400}, {"message", code}}}}, 400};
}

Response signInWithPassword(Server& server, const Request& request) {
    const QString mail = request.json("email").toString();
    if (!mail.contains('@'))
        return cloudError("INVALID_EMAIL");
    const QJsonObject person = server.accounts().find("mail", mail);
    if (person.isEmpty())
        return cloudError("EMAIL_NOT_FOUND");
    if (!person.contains("password") || request.json("password") != person["password"])
        return cloudError("INVALID_PASSWORD");
    const QString token = server.accounts().cloudToken(person["id"].toString());
    return QJsonObject{{"localId", person["id"]},
                       {"email", mail},
                       {"idToken", token},
                       {"refreshToken", QString(token + ".refresh")},
                       {"expiresIn", tokenLifetimeSeconds}};
}

Response refreshToken(Server& server, const Request& request) {
    const QString given = QUrlQuery(QString::fromUtf8(request.body))
                              .queryItemValue("refresh_token", QUrl::FullyDecoded);
    const QString id = given.section('.', 1, 1);
    const QString token = server.accounts().cloudToken(id);
    if (given != token + ".refresh")
        return cloudError("INVALID_REFRESH_TOKEN");
    return QJsonObject{{"user_id", id},
                       {"id_token", token},
                       {"refresh_token", given},
                       {"expires_in", tokenLifetimeSeconds}};
}

} // namespace

void addCloudSignIn(Server& server) {
    server.route("POST cloud/v1/accounts:signInWithPassword", Access::anyone, signInWithPassword);
    server.route("POST cloud/v1/token", Access::anyone, refreshToken);
}

} // namespace quarn::stand_in
