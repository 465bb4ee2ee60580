#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {

void addLearningResources(Server& server) {
    server.route("GET v2/student/learning-resources", Access::learner, QJsonArray());
    server.route("POST v2/student/learning-resources/{id}/view", Access::learner, Response());
    server.route("GET v2/student/ovos/token", Access::learner,
                 QJsonObject{{"token", "partner-token"}});
}

} // namespace quarn::stand_in
