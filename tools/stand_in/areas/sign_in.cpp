/*
 * Covers what a client needs around signing in: settings, languages, a ticket's preview, the
 * exchange of a ticket for a token, and the account itself. Preview and sign-in share the lookup
 * in ticketHolder and differ in the status for an unknown code. The signed-in routes go by the
 * request's account and never see a ticket.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

// The caller passes the status because the routes disagree on it: 500 for the preview, 404 for the
// sign-in. The result is never empty, so callers read its fields without a check.
QJsonObject ticketHolder(Server& server, const QString& code, int statusWhenUnknown) {
    const QJsonObject person = server.accounts().find("ticket", code);
    if (person.isEmpty())
        throw Refusal{statusWhenUnknown, "No such ticket"};
    return person;
}

Response previewTicket(Server& server, const Request& request) {
    // The backend does answer an unknown code with 500 here, and the sign-in screen relies on it.
    const QJsonObject person = ticketHolder(server, request.parameter("code"), 500);
    // Only the name is given out, as no session exists yet. A ticket already in use can still be
    // previewed; signIn is what refuses it.
    return QJsonObject{{"firstname", person["firstname"]}, {"surname", person["surname"]}};
}

Response signIn(Server& server, const Request& request) {
    // A ticket that is absent or not a string becomes an empty code and takes the same lookup.
    const QJsonObject person = ticketHolder(server, request.json("ticket").toString(), 404);
    if (person["ticket_in_use"].toBool())
        throw Refusal{409, "The ticket is bound to another account"};
    return QJsonObject{{"token", server.accounts().sessionToken(person["id"].toString())},
                       {"current", true},
                       {"device", "Desktop"}};
}

Response user(Server& server, const Request& request) {
    const QJsonObject person = server.accounts().byId(request.account);
    return QJsonObject{{"id", request.account},
                       {"mail", person["mail"]},
                       {"created_at", person["created_at"]},
                       {"edges", QJsonObject{{"employee", person["employee"]}}}};
}

Response deleteUser(Server& server, const Request& request) {
    server.accounts().remove(request.account);
    return {};
}

} // namespace

void addSignIn(Server& server) {
    server.route("GET app/settings", Access::anyone, dataJson("app_settings.json"));
    server.route("GET v2/languages", Access::anyone, dataJson("languages.json"));
    // This route and the next must be open to anyone, since the client gets its token only from
    // the second.
    server.route("GET v2/auth/ticket/{code}", Access::anyone, previewTicket);
    server.route("POST v2/auth/auth-token", Access::anyone, signIn);
    server.route("GET user", Access::signedIn, user);
    server.route("DELETE user", Access::signedIn, deleteUser);
}

} // namespace quarn::stand_in
