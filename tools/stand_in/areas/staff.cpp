#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {

void addStaff(Server& server) {
    server.route("GET user/courses", Access::signedIn, QJsonArray());
    server.route("GET user/driving-lessons", Access::signedIn, QJsonArray());
    server.route("GET employee/colleagues", Access::staff, QJsonArray());
    server.route("GET employee/students", Access::staff, QJsonArray());
    server.route("GET employee/colleague/{id}/appointments", Access::staff, QJsonObject());
}

} // namespace quarn::stand_in
