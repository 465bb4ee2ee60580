/*
 * Keeps the newest event of each type for an account and answers the feedback and vote requests
 * with fixed responses. logEvent writes to the EventLog that lastEvent reads; the other routes
 * hold no state.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct EventLog {
    /// The newest entry for each account and event type.
    QMap<std::pair<QString, QString>, QJsonObject> latest;
};

Response logEvent(Server& server, const Request& request) {
    requireFields(request.json(), {{"type", QJsonValue::String}});
    const QString type = request.json("type").toString();
    const QJsonObject entry{{"type", type}, {"timestamp", isoText(now())}};
    // Inserting under an existing key replaces the entry, so after two events of one type only the
    // later timestamp is left.
    server.state<EventLog>().latest.insert({request.account, type}, entry);
    return entry;
}

Response lastEvent(Server& server, const Request& request) {
    const QJsonObject entry =
        server.state<EventLog>().latest.value({request.account, request.parameter("type")});
    // A stored entry has a type and a timestamp, so an empty object can only mean that this
    // account logged no such event.
    if (entry.isEmpty())
        throw Refusal{404, "No such event"};
    return entry;
}

} // namespace

void addFeedback(Server& server) {
    server.route("POST v2/student/event-log-entry", Access::learner, logEvent);
    server.route("GET v2/student/event-log-entry/last-occurrence/{type}", Access::learner,
                 lastEvent);
    // The file is read once, while the routes are added, and the same answer is given from then
    // on.
    server.route("GET v2/student/feedback/option-categories", Access::learner,
                 Response(dataJson("feedback_options.json")));
    server.route("POST v2/student/feedback", Access::learner, QJsonObject{{"id", "feedback-1"}});
    server.route("POST v2/student/feedback/{subject}", Access::learner, Response());
    server.route("POST v2/student/vote", Access::learner, Response());
}

} // namespace quarn::stand_in
