#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>

namespace quarn::stand_in {

/// The sample learner's logbook, as "v2/student/logbook" gives it, but without the trips' totals.
QJsonObject sampleLogbook(const QString& baseUrl);

/// A winding way through places of data/logbook.json, with a point (x is the longitude) about every
/// `stepMeters`. It follows no real road.
QList<QPointF> wayThrough(const QStringList& places, double stepMeters);
/// The GPS points of a sample drive.
QJsonArray samplePoints(const QJsonObject& drive);

} // namespace quarn::stand_in
