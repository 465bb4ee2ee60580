/*
 * Lets a test steer the running server: inject faults, clear them, and revoke tokens. The routes
 * are open to anyone, so they keep working after the caller's own tokens were revoked.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

Response addFault(Server& server, const Request& request) {
    const QJsonValue wish = request.json();
    requireFields(wish, {{"request", QJsonValue::String}});
    // Fields left out mean no drop, no lost reply and no waiting, and the fault then applies every
    // time.
    Fault fault{.drop = wish["drop"].toBool(),
                .loseReply = wish["lose_reply"].toBool(),
                .delay = std::chrono::milliseconds(wish["delay_ms"].toInt()),
                .trickle = std::chrono::milliseconds(wish["trickle_ms"].toInt()),
                .times = wish["times"].toInt(Fault::always)};
    // A body wins and defaults to status 200; a status alone gives an error reply. With neither,
    // no response is set, as for a mere delay.
    if (wish.toObject().contains("body"))
        fault.response = Response(wish["body"], wish["status"].toInt(200));
    else if (wish["status"].isDouble())
        fault.response = Response::error(wish["status"].toInt(), "Injected fault");
    server.faults().add(wish["request"].toString(), fault);
    return {};
}

Response clearFaults(Server& server, const Request&) {
    server.faults().clear();
    return {};
}

Response revokeTokens(Server& server, const Request& request) {
    // Without an account, the sample learner's tokens are revoked.
    server.accounts().revokeTokens(request.json("account").toString(account::learner));
    return {};
}

} // namespace

void addControl(Server& server) {
    server.route("POST control/faults", Access::anyone, addFault);
    server.route("DELETE control/faults", Access::anyone, clearFaults);
    server.route("POST control/revoke-tokens", Access::anyone, revokeTokens);
}

} // namespace quarn::stand_in
