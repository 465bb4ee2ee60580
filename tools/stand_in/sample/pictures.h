#pragma once

#include <QJsonObject>

class QImage;

namespace quarn::stand_in {

/// The image record (id, url, size, blur hash) of the drawing data/pictures/<name>.svg.
QJsonObject pictureRecord(const QString& name, const QString& baseUrl);

/// The image record of any picture that is served at `url`.
QJsonObject imageRecord(const QString& id, const QString& url, const QImage& image);

/// The drawing in its full size.
QImage drawPicture(const QString& name);
bool hasPicture(const QString& name);

QByteArray pngBytes(const QImage& image);

} // namespace quarn::stand_in
