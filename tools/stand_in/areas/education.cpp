#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/server.h"

#include <cmath>
#include <numbers>

namespace quarn::stand_in {
namespace {

/// Only the half-way learner has begun; the others know no more than the practice areas.
Response education(Server&, const Request& request) {
    const QJsonObject sample = dataJson("education.json").toObject();
    if (request.account == account::learner)
        return sample;
    return QJsonObject{{"practice_areas", sample["practice_areas"]}};
}

/// A winding round trip near the school, another for each track.
Response track(Server&, const Request& request) {
    constexpr int kPoints = 100;
    const int id = request.parameter("id").toInt();
    QJsonArray points;
    for (int minute = 0; minute < kPoints; ++minute) {
        const double angle = 1.9 * std::numbers::pi * minute / kPoints;
        const double radius =
            0.008 + 0.002 * std::sin((id + 2) * angle) + 0.0006 * std::sin(11 * angle);
        points.append(
            QJsonObject{{"latitude", 47.0707 + radius * std::sin(angle)},
                        {"longitude", 15.4395 + 3 * radius * std::cos(angle)},
                        {"timestamp", isoText(dayFromToday(-5, {8, 0}).addSecs(60 * minute))}});
    }
    return points;
}

} // namespace

void addEducation(Server& server) {
    server.route("GET v2/student/education", Access::learner, education);
    server.route("GET v2/student/education/track/{id}", Access::learner, track);
}

} // namespace quarn::stand_in
