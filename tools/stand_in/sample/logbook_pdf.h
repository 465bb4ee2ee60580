#pragma once

#include <QJsonArray>

namespace quarn::stand_in {

/// A plain table of these drives.
QByteArray logbookPdf(const QString& learner, const QJsonArray& drives);

} // namespace quarn::stand_in
