/*
 * Lays a person's own data over the common template in learner.json and adds the ticket and the
 * school.
 */
#include "tools/stand_in/sample/profile.h"

#include "tools/stand_in/sample/data_files.h"

namespace quarn::stand_in {

QJsonObject sampleProfile(const QJsonObject& person, const QString& baseUrl) {
    const QString id = person["id"].toString();
    QJsonObject profile = dataJson("learner.json").toObject();
    for (const char* key : {"id", "firstname", "surname", "birthday", "created_at"})
        profile[key] = person[key];
    profile["ticket"] = QJsonObject{
        {"code", person["ticket"]}, {"activated", true}, {"expires", person["ticket_expires"]}};
    // This and the sender id are derived from the person's id, so they stay the same on every
    // call.
    profile["identification_qr_code"] = QString("SONNBERG/" + id);
    profile["message_sender_id"] = QString("sender-" + id);
    profile["driving_school"] = dataJson("school.json", baseUrl);
    return profile;
}

} // namespace quarn::stand_in
