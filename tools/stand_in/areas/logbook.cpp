#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {

void addLogbook(Server& server) {
    server.route("GET v2/student/logbook", Access::learner,
                 QJsonObject{{"needs_logbook", true}, {"edit_locked_entries", QJsonObject()}});
}

} // namespace quarn::stand_in
