#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {

void addChat(Server& server) {
    server.route("GET v2/chats", Access::signedIn, QJsonArray());
    server.route("GET v2/chat/history/{partner}", Access::signedIn, QJsonArray());
}

} // namespace quarn::stand_in
