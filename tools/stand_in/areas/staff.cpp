/*
 * Serves the staff's view of the school: colleagues, appointments, students, ratings, presence and
 * signatures. The handlers check and unpack requests, while the data and most of the rules belong
 * to the School in the server's state. Pictures and signatures take two steps: the client uploads
 * the image first and then names its id here, where uploadedImage makes sure that it exists.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/roster.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

// Gives the roster the server's own address and serves as the type by which the handlers find it
// in the state.
struct School : Roster {
    explicit School(Server& server) : Roster(server.url()) {}
};

// The roster's lookups are taken to report a miss as an empty object, which becomes a 404 here.
QJsonObject found(const QJsonObject& entity) {
    if (entity.isEmpty())
        throw Refusal{404, "No such person"};
    return entity;
}

QJsonObject uploadedImage(Server& server, const QJsonValue& id) {
    const QString path = "uploads/" + id.toString() + ".png";
    // The server is asked for the file just as a client would ask, so an id counts as uploaded
    // exactly when its address can be fetched.
    Request download = Request::fromLine("GET " + path);
    if (!server.answer(download).succeeded())
        throw Refusal{400, "No such image"};
    return imageEntityOf({{"id", id}, {"url", QString(server.url() + path)}});
}

Response colleagues(Server& server, const Request&) {
    QJsonArray others = server.state<School>().employees();
    // The list is a local copy, so the roster keeps its first employee. It must hold at least one.
    others.removeFirst();
    return others;
}

Response appointments(Server& server, const Request& request) {
    const QDate first = QDate::fromString(request.query("start"), "dd.MM.yyyy");
    const QDate last = QDate::fromString(request.query("end"), "dd.MM.yyyy");
    // A text in another format gives an invalid date and is refused too. The limit of 366 days
    // lets a full leap year pass: from 01.01.2024 to 01.01.2025 is exactly 366.
    if (!first.isValid() || !last.isValid() || first.daysTo(last) > 366)
        throw Refusal{400, "Start and end must be days, at most a year apart"};
    return found(server.state<School>().appointments(request.parameter("id"), first, last));
}

Response students(Server& server, const Request& request) {
    QJsonArray page;
    int toSkip = request.query("offset").toInt();
    for (const QJsonValue student : server.state<School>().students()) {
        const QString name = student["firstname"].toString() + ' ' + student["surname"].toString();
        // The order of the tests matters: toSkip counts down only for names that match, so the
        // offset counts matches and not students. With an offset of 2, the first two matches lower
        // it to 0 and the third is the first on the page. An empty query matches every name, and a
        // missing pageSize gives an empty page.
        if (name.contains(request.query("query"), Qt::CaseInsensitive) && toSkip-- <= 0 &&
            page.size() < request.query("pageSize").toInt())
            page.append(student);
    }
    return page;
}

Response details(Server& server, const Request& request) {
    return found(server.state<School>().studentDetails(request.parameter("id")));
}

Response setPicture(Server& server, const Request& request) {
    // Checked before anything is stored, so a refused image leaves the old picture in place.
    const QJsonObject image = uploadedImage(server, request.json("image/id"));
    server.state<School>().profilePictures[request.parameter("id")] = image;
    return {};
}

Response rate(Server& server, const Request& request) {
    // Checked first because toInt would quietly turn a missing amount into 0.
    requireFields(request.json(), {{"amount", QJsonValue::Double}});
    return server.state<School>().rate(request.parameter("id"), request.parameter("lesson"),
                                       request.parameter("topic"), request.json("amount").toInt());
}

Response setPresence(Server& server, const Request& request) {
    requireFields(request.json(),
                  {{"present", QJsonValue::Bool}, {"checked_via_qr_code", QJsonValue::Bool}});
    School& school = server.state<School>();
    const QString lesson = request.parameter("lesson");
    // The key is the lesson, a slash and the person, the same form that sign uses. The whole body
    // is kept, and a later request replaces it.
    school.presence[lesson + '/' + request.parameter("id")] = request.json().toObject();
    return found(school.attendance(lesson, request.parameter("id")));
}

// Handles the signatures of students and employees alike; the {id} of the route decides whose it
// is.
Response sign(Server& server, const Request& request) {
    const QJsonObject image = uploadedImage(server, request.json("signature_image_id"));
    server.state<School>().signatures[request.parameter("lesson") + '/' + request.parameter("id")] =
        image;
    return {};
}

} // namespace

void addStaff(Server& server) {
    server.route("GET user/courses", Access::signedIn, QJsonArray());
    server.route("GET user/driving-lessons", Access::signedIn, QJsonArray());
    server.route("GET employee/colleagues", Access::staff, colleagues);
    server.route("GET employee/colleague/{id}/appointments", Access::staff, appointments);
    server.route("GET employee/students", Access::staff, students);
    server.route("GET employee/student/{id}/details", Access::staff, details);
    server.route("PATCH employee/student/{id}/profile-picture", Access::staff, setPicture);
    server.route("PUT employee/student/{id}/{lesson}/training-card/{topic}", Access::staff, rate);
    server.route("PUT employee/course-lesson/{lesson}/student/{id}", Access::staff, setPresence);
    // Each of these paths must name its placeholders "lesson" and "id", since sign reads them by
    // those names.
    for (const QString signer :
         {"course-lesson/{lesson}/student", "driving-lesson/{lesson}/student",
          "driving-lesson/{lesson}/employee"})
        server.route("PATCH employee/" + signer + "/{id}/signature", Access::staff, sign);
}

} // namespace quarn::stand_in
