/*
 * Makes the sample logbook and the recorded ways of its drives from the data. `sampleLogbook`
 * turns the rows into entries one after the other, with the odometers as shared state, so the
 * order of the rows decides the kilometres and ids. `samplePoints` takes such an entry, sends its
 * waypoints through `wayThrough` and stamps the points with times. No random numbers are used, so
 * the same waypoints give the same way.
 */
#include "tools/stand_in/sample/drives.h"

#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/sample/pictures.h"

#include <QtMath>

namespace quarn::stand_in {
namespace {

/// Of a degree of longitude and of latitude, in Styria.
constexpr QPointF kMetersPerDegree{75'700, 111'200};

QPointF placeNamed(const QString& name) {
    static const QJsonValue places = parseJson(dataFile("logbook.json"))["places"];
    // The data holds latitude first, while a point has longitude as its x; an unknown name gives
    // 0, 0.
    return {places[name][1].toDouble(), places[name][0].toDouble()};
}

QStringList textsOf(const QJsonValue& array) {
    return array.toVariant().toStringList();
}

/// From a row of the data's "drives". Each car's odometer goes on, with some private use between.
QJsonObject sampleDrive(const QJsonArray& row, QMap<QString, int>& odometers,
                        const QString& baseUrl) {
    const QString car = "car-" + row[3].toString();
    const QString companion = row[4].toString();
    // From 84,210 a drive of 25 km starts at 84,210 + 37 + 25 = 84,272 and ends at 84,297.
    const int start = odometers[car] + 37 + row[2].toInt() % 60;
    odometers[car] = start + row[2].toInt();
    return {{"id", QString("drive-%1").arg(start)},
            {"date", row[0]},
            {"waypoints", QJsonArray::fromStringList(row[1].toString().split(" - "))},
            {"start_kilometers", start},
            {"end_kilometers", odometers[car]},
            {"car_id", car},
            {"companion_id", "companion-" + companion},
            {"weather_conditions", QJsonArray{row[5]}},
            {"road_conditions", QJsonArray{row[6]}},
            {"has_data_points", true},
            {"invalid", false},
            {"signature_student", pictureRecord("signature_lena", baseUrl)},
            {"signature_companion", pictureRecord("signature_" + companion, baseUrl)}};
}

} // namespace

QJsonObject sampleLogbook(const QString& baseUrl) {
    const QJsonValue data = dataJson("logbook.json", baseUrl);
    QMap<QString, int> odometers{{"car-golf", 84'210}, {"car-octavia", 41'655}};
    QJsonArray entries;
    // Column 7 is merged last, so it can override fields of the entry; a row without it adds
    // nothing.
    for (const QJsonValue row : data["drives"].toArray())
        entries.append(merged(sampleDrive(row.toArray(), odometers, baseUrl), row[7].toObject()));
    return merged(data["logbook"].toObject(), {{"entries", entries}});
}

// Needs at least one place, and a step above 0 for the loop to end.
QList<QPointF> wayThrough(const QStringList& places, double stepMeters) {
    QList<QPointF> way;
    for (qsizetype leg = 1; leg < places.size(); ++leg) {
        const QPointF from = placeNamed(places[leg - 1]);
        const QPointF span = placeNamed(places[leg]) - from;
        const double meters =
            std::hypot(span.x() * kMetersPerDegree.x(), span.y() * kMetersPerDegree.y());
        // The end of a leg is left to the next leg, or to the append after the loops. A leg
        // without length adds no points, so nothing is divided by zero.
        for (double done = 0; done < meters; done += stepMeters) {
            const double share = done / meters;
            // Both terms vanish at the ends of a leg, so the way still meets each place. The first
            // is a wide bow of about a tenth of the leg, the second a sway of up to some 120
            // meters.
            const double aside = std::sin(M_PI * share) * (0.1 + 0.04 * std::sin(share * 11)) +
                                 std::sin(M_PI * share) * 120 / meters * std::sin(done / 260);
            way.append(from + span * share + QPointF(span.y(), -span.x()) * aside);
        }
    }
    way.append(placeNamed(places.back()));
    return way;
}

QJsonArray samplePoints(const QJsonObject& drive) {
    QDateTime time = QDateTime::fromString(drive["date"].toString(), Qt::ISODateWithMs);
    QJsonArray points;
    for (const QPointF point : wayThrough(textsOf(drive["waypoints"]), 200)) {
        points.append(QJsonObject{{"start", points.isEmpty()},
                                  {"latitude", point.y()},
                                  {"longitude", point.x()},
                                  {"accuracy", 6},
                                  {"speed", 16.5},
                                  {"timestamp", isoText(time)}});
        // Steps of 200 meters in 12 seconds make about 16.7 meters per second, close to the speed
        // written.
        time = time.addSecs(12);
    }
    return points;
}

} // namespace quarn::stand_in
