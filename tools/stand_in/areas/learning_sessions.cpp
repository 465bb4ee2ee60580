/*
 * Opens and finishes learning sessions without keeping them: open sends the request's fields back
 * with a new id, and finish only looks at the body.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Sessions {
    // One count for all accounts, held in the server's state, so ids start at session-1 again with
    // a new server.
    int opened = 0;
};

Response open(Server& server, const Request& request) {
    requireFields(request.json(), {{"type", QJsonValue::String},
                                   {"start", QJsonValue::String},
                                   {"questions", QJsonValue::Array},
                                   {"exam_model_ids", QJsonValue::Array},
                                   {"language_id", QJsonValue::String}});
    const QString id = QString("session-%1").arg(++server.state<Sessions>().opened);
    // The id and the two zero scores are added to whatever the learner sent.
    return merged(request.json().toObject(),
                  {{"id", id}, {"reached_points", 0}, {"total_points", 0}});
}

// Any id is accepted: a queued request may name a session from before the stand-in's last start.
Response finish(Server&, const Request& request) {
    requireFields(request.json(), {{"end", QJsonValue::String}});
    return {};
}

} // namespace

void addLearningSessions(Server& server) {
    server.route("POST v2/student/learning-session", Access::learner, open);
    server.route("PATCH v2/student/learning-session/finish/{id}", Access::learner, finish);
}

} // namespace quarn::stand_in
