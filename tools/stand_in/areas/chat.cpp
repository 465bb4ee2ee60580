/*
 * Serves the sample chat from chat.json, which is read anew for each request. messagesOf() is both
 * the handler for the history and the source from which chats() takes its short list. Only the
 * sample learner has messages; other accounts get empty lists.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

/// The list of chats brings only this many messages of each.
constexpr qsizetype kLatest = 3;
// Both the download and the size stated in the message come from this text, so they agree when it
// changes.
constexpr char kCoursePlan[] = "Abendkurs im Lehrsaal 1, jeweils ab 18:00 Uhr\n";

QJsonArray messagesOf(Server& server, const Request& request) {
    if (request.account != account::learner)
        return {};
    QJsonArray messages;
    for (const QJsonValue stored : dataJson("chat.json", server.url())["messages"].toArray()) {
        QJsonObject message = stored.toObject();
        if (message.contains("file")) {
            // The stored url is a path, which becomes complete only with the address this server
            // runs under.
            const QString url = server.url() + stored["file"]["url"].toString();
            message["file"] = merged(stored["file"].toObject(),
                                     {{"url", url}, {"size", int(qstrlen(kCoursePlan))}});
        }
        messages.append(message);
    }
    return messages;
}

Response chats(Server& server, const Request& request) {
    QJsonArray latest = messagesOf(server, request);
    // Without messages there is no chat to list, rather than a chat with an empty message list.
    if (latest.isEmpty())
        return QJsonArray();
    // Drops from the end, so the first three in stored order remain.
    while (latest.size() > kLatest)
        latest.removeLast();
    const QJsonArray participants = dataJson("chat.json", server.url())["participants"].toArray();
    return QJsonArray{QJsonObject{{"receiver", participants.first()},
                                  {"participants", participants},
                                  {"latest_messages", latest}}};
}

} // namespace

void addChat(Server& server) {
    server.route("GET v2/chats", Access::signedIn, chats);
    server.route("GET v2/chat/history/{partner}", Access::signedIn, messagesOf);
    server.route("GET files/kursplan.txt", Access::anyone,
                 Response::bytes(kCoursePlan, "text/plain"));
}

} // namespace quarn::stand_in
