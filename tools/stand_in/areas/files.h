#pragma once

#include <QJsonObject>

namespace quarn::stand_in {

class Server;

/// Keeps an uploaded picture, serves it from now on, and gives its image record. Refuses bytes that
/// are no picture.
QJsonObject storeImage(Server& server, const QByteArray& bytes);

} // namespace quarn::stand_in
