/*
 * Serves a learner's profile and the changes to goal and language. Each account's profile is built
 * from the sample on first use and then lives in Profiles; learnerProfile hands out a reference to
 * it, so writes made here or in other areas show up in later answers.
 */
#include "tools/stand_in/areas/learner.h"

#include "tools/stand_in/areas/areas.h"
#include "tools/stand_in/areas/questions.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/sample/profile.h"
#include "tools/stand_in/server.h"

namespace quarn::stand_in {
namespace {

struct Profiles {
    std::map<QString, QJsonObject> byAccount;
};

/// Sets `flag` of each entry by whether `chosen` lists the entry's `key`.
QJsonArray withChoice(const QJsonValue& entries, const QString& key, const QString& flag,
                      const QJsonValue& chosen) {
    QJsonArray result;
    // With entries 1 and 2 and chosen holding 2, the flags become false and true. JSON values
    // compare by type as well, so the text "2" would match neither, and a chosen value without an
    // entry is dropped.
    for (const QJsonValue entry : entries.toArray())
        result.append(merged(entry.toObject(), {{flag, chosen.toArray().contains(entry[key])}}));
    return result;
}

Response profile(Server& server, const Request& request) {
    const QJsonObject learner = learnerProfile(server, request.account);
    const QJsonValue expires = learner["ticket"]["expires"];
    // An expired ticket replaces the whole profile with an error and the expiry date, under status
    // 410.
    if (QDateTime::fromString(expires.toString(), Qt::ISODate) < now())
        return {QJsonObject{{"error", "The ticket has expired"}, {"date", expires}}, 410};
    return learner;
}

Response changeGoal(Server& server, const Request& request) {
    const QJsonValue patch = request.json();
    requireFields(patch, {{"percentage", QJsonValue::Double},
                          {"target_date", QJsonValue::String},
                          {"selected_notification_weekdays", QJsonValue::Array},
                          {"currently_studying_exam_model_ids", QJsonValue::Array}});
    QJsonObject& learner = learnerProfile(server, request.account);
    // Copied before the goal is replaced, since the new lists are built from the old entries.
    const QJsonValue goal = learner.value("goal");
    // The goal is rebuilt whole, so a field that is not named here does not survive the change.
    learner["goal"] = QJsonObject{
        {"percentage", patch["percentage"]},
        {"target_date", patch["target_date"]},
        {"notification_weekdays", withChoice(goal["notification_weekdays"], "weekday", "enabled",
                                             patch["selected_notification_weekdays"])},
        {"exam_model_settings",
         withChoice(goal["exam_model_settings"], "exam_model_id", "currently_studying",
                    patch["currently_studying_exam_model_ids"])},
    };
    return learner;
}

Response changeLanguage(Server& server, const Request& request) {
    requireFields(request.json(), {{"language_id", QJsonValue::String}});
    QJsonObject& learner = learnerProfile(server, request.account);
    learner["language_id"] = request.json("language_id");
    // Not among the required fields. Assigning an undefined value to a key of a QJsonObject
    // removes that key.
    learner["secondary_language_id"] = request.json("secondary_language_id");
    // Asked for after both languages are written, so the catalogs are chosen with the new profile
    // in place.
    return catalogsOf(server, request.account);
}

} // namespace

QJsonObject& learnerProfile(Server& server, const QString& account) {
    // A std::map keeps its elements in place, so references given out earlier stay valid when
    // other accounts are added.
    QJsonObject& profile = server.state<Profiles>().byAccount[account];
    if (profile.isEmpty())
        profile = sampleProfile(server.accounts().byId(account), server.url());
    return profile;
}

void addLearner(Server& server) {
    server.route("GET v2/student", Access::learner, profile);
    server.route("PATCH v2/student/goal", Access::learner, changeGoal);
    server.route("PATCH v2/student/language", Access::learner, changeLanguage);
    server.route("GET v2/student/backhold/salutations", Access::learner,
                 dataJson("salutations.json"));
    server.route("GET v2/student/backhold/nationalities", Access::learner,
                 dataJson("nationalities.json"));
}

} // namespace quarn::stand_in
