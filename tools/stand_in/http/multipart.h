#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quarn::stand_in {

/// One field or file of a multipart form.
struct FormPart {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray content;
};

/// The parts of a "multipart/form-data" body in their order; none for any other content type.
QList<FormPart> splitMultipart(const QString& contentType, const QByteArray& body);

} // namespace quarn::stand_in
