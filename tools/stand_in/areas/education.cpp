#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {

void addEducation(Server& server) {
    server.route("GET v2/student/education", Access::learner, QJsonObject());
}

} // namespace quarn::stand_in
