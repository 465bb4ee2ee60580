/*
 * Simulates signing in on a desktop by scanning a code with a phone. A desktop greets over the
 * channel and receives a numbered code; control requests then stand for the phone and broadcast
 * its preview, cancellation or confirmation. Nothing ties these steps together: confirm works
 * without an earlier scan, and the code itself is not checked.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

constexpr char channelPath[] = "ws/auth/handoff";

/// How many of the next greetings are answered without a token.
struct TokenlessGreetings {
    int left = 0;
};

/// Whose phone scans the code: the sample learner's, unless the control request names an account.
QString phoneOwner(const Request& request) {
    return request.json("account").toString(account::learner);
}

// Refusing when nobody is connected lets the caller notice that the frame would have reached no
// one.
Response tellDesktops(Server& server, const QJsonObject& frame) {
    Channel& channel = server.channel(channelPath);
    if (channel.clients().isEmpty())
        throw Refusal{409, "No sign-in screen is connected"};
    channel.broadcast(frame);
    return {};
}

Response scan(Server& server, const Request& request) {
    const QJsonObject person = server.accounts().byId(phoneOwner(request));
    return tellDesktops(
        server, backendFrame("login_preview", {{"firstname", person["firstname"]},
                                               {"surname", person["surname"]},
                                               {"profile_picture_url",
                                                QString(server.url() + "pictures/portrait.png")}}));
}

Response cancel(Server& server, const Request&) {
    return tellDesktops(server, backendFrame("clear_login_preview"));
}

Response confirm(Server& server, const Request& request) {
    const QString token = server.accounts().sessionToken(phoneOwner(request));
    return tellDesktops(server, backendFrame("login_confirmed", {{"auth_token", token}}));
}

Response answerWithoutToken(Server& server, const Request& request) {
    // Sets the count instead of adding to it. A body without a number means one greeting, and zero
    // ends the effect early.
    server.state<TokenlessGreetings>().left = request.json("times").toInt(1);
    return {};
}

} // namespace

void addHandoff(Server& server) {
    // The lambda is mutable because it carries its own code counter, and it holds the server by
    // reference, so the server must outlive it.
    server.channel(channelPath).onFrame =
        [&server, codesIssued = 0](QWebSocket& client, const QJsonObject& frame) mutable {
            if (frame["type"] != "hello")
                return;
            // A reference, so that the decrement reaches the shared state. With times at 2, two
            // greetings go without a token and the third gets the next code; the tokenless ones
            // use up no number.
            if (int& left = server.state<TokenlessGreetings>().left; left > 0) {
                --left;
                Channel::send(client, backendFrame("hello"));
                return;
            }
            const QString code = QString("handoff-code-%1").arg(++codesIssued);
            Channel::send(client, backendFrame("hello", {{"token", code}}));
        };
    server.route("POST control/handoff/scan", Access::anyone, scan);
    server.route("POST control/handoff/cancel", Access::anyone, cancel);
    server.route("POST control/handoff/confirm", Access::anyone, confirm);
    server.route("POST control/handoff/tokenless", Access::anyone, answerWithoutToken);
}

} // namespace quarn::stand_in
