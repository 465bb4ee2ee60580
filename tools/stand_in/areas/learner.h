#pragma once

#include <QJsonObject>

namespace quarn::stand_in {

class Server;

/// The profile that "v2/student" gives to this account; changes to it are kept.
QJsonObject& learnerProfile(Server& server, const QString& account);

} // namespace quarn::stand_in
