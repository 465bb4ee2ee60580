/*
 * Serves unread notifications and changes to a learner's subscriptions. Unread notifications are
 * kept here for each account, while subscriptions live in the profile from learnerProfile and so
 * show up there as well.
 */
#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/areas/learner.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Unread {
    // Only the sample learner starts with notifications; another account gets an empty list on its
    // first request.
    std::map<QString, QJsonArray> byAccount{
        {account::learner, dataJson("notifications.json").toArray()}};
};

Response unread(Server& server, const Request& request) {
    return server.state<Unread>().byAccount[request.account];
}

Response markRead(Server& server, const Request& request) {
    QJsonArray& notifications = server.state<Unread>().byAccount[request.account];
    QJsonArray remaining;
    for (const QJsonValue notification : std::as_const(notifications)) {
        // Removes all notifications of the topic, and a topic that matches none leaves the list as
        // it was.
        if (notification["notification_topic"] != request.parameter("topic"))
            remaining.append(notification);
    }
    return notifications = remaining;
}

Response changeSubscription(Server& server, const Request& request) {
    QJsonObject& learner = learnerProfile(server, request.account);
    QJsonArray topics = learner["notification_topics"].toArray();
    const qsizetype index = indexWhere(topics, "topic", request.parameter("topic"));
    if (index < 0)
        throw Refusal{404, "No such topic"};
    // PUT and DELETE share this handler, so the method decides between true and false.
    topics[index] = merged(topics[index].toObject(), {{"subscribed", request.method == "PUT"}});
    // topics is a copy, and without this assignment the profile would keep the old subscription.
    learner["notification_topics"] = topics;
    return topics.at(index);
}

} // namespace

void addNotifications(Server& server) {
    server.route("GET v2/student/notifications", Access::learner, unread);
    server.route("PATCH v2/student/notifications/{topic}/read", Access::learner, markRead);
    for (const QString method : {"PUT", "DELETE"}) {
        server.route(method + " v2/student/notification-topic/{topic}/subscription",
                     Access::learner, changeSubscription);
        server.route(method + " v2/student/fcm-token", Access::signedIn, Response());
    }
}

} // namespace quarn::stand_in
