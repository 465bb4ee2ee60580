/*
 * Lists learning resources with a mark for those the account has viewed, and serves the documents,
 * video and partner page that go with them. view records an account and resource id in the Viewed
 * set, and resources looks each pair up when it next builds the list.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/server.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace quarn::stand_in {
namespace {

/// Pairs of account and resource.
struct Viewed : QSet<std::pair<QString, QString>> {};

Response resources(Server& server, const Request& request) {
    QJsonArray list = dataJson("resources/list.json", server.url()).toArray();
    const QJsonObject noContent{{"files", QJsonArray()}, {"images", QJsonArray()}};
    // The list is read anew for each request, and assigning to entry writes into that copy, so one
    // account's marks do not reach another's answer.
    for (QJsonValueRef entry : list) {
        const QJsonObject resource = entry.toObject();
        const bool viewed =
            server.state<Viewed>().contains({request.account, resource["id"].toString()});
        // noContent goes in first so that a resource without files or images still has both lists,
        // empty.
        entry = merged(resource, {{"viewed", viewed},
                                  {"language_id", "de"},
                                  {"covered_topic_ids", QJsonArray()},
                                  {"content", merged(noContent, resource["content"].toObject())}});
    }
    return list;
}

Response view(Server& server, const Request& request) {
    requireFields(request.json(),
                  {{"time", QJsonValue::Double}, {"language_id", QJsonValue::String}});
    // A set, so viewing again changes nothing. The id is not compared with the list, and the time
    // and language are required but not kept.
    server.state<Viewed>().insert({request.account, request.parameter("id")});
    return {};
}

/// Any name is a document, whose only page shows that name.
Response document(Server&, const Request& request) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The temporary painter ends the page when its statement is done, and the inner scope
        // destroys the writer before the buffer is read. Reading earlier could give an incomplete
        // PDF.
        QPdfWriter writer(&buffer);
        QPainter(&writer).drawText(600, 900, request.parameter("file"));
    }
    return Response::bytes(buffer.data(), "application/pdf");
}

Response partnerPage(Server&, const Request&) {
    return Response::bytes("<!doctype html><title>Partner</title><h1>Lernprofil</h1>", "text/html");
}

} // namespace

void addLearningResources(Server& server) {
    server.route("GET v2/student/learning-resources", Access::learner, resources);
    server.route("POST v2/student/learning-resources/{id}/view", Access::learner, view);
    server.route("GET documents/{file}", Access::anyone, document);
    // The video is loaded once, while the routes are added, and stays in memory.
    server.route("GET resources/braking.mp4", Access::anyone,
                 Response::bytes(dataFile("resources/braking.mp4"), "video/mp4"));
    server.route("GET v2/student/ovos/token", Access::learner,
                 QJsonObject{{"token", "partner-token"}});
    server.route("GET partner/embed/user-profile", Access::anyone, partnerPage);
}

} // namespace quarn::stand_in
