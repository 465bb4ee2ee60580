#pragma once

#include <QJsonObject>

namespace quarn::stand_in {

/// The learner record of a person of data/accounts.json, with the sample school.
QJsonObject sampleProfile(const QJsonObject& person, const QString& baseUrl);

} // namespace quarn::stand_in
