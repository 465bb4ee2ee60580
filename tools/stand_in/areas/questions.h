#pragma once

#include <QJsonArray>

namespace quarn::stand_in {

class Server;

/// The question catalogues with this learner's language, chosen version and saved questions.
QJsonArray catalogsOf(Server& server, const QString& account);

} // namespace quarn::stand_in
