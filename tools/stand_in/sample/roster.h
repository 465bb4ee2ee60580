#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace quarn::stand_in {

/// The school as its staff see it, in the form of entities: the people, the week of
/// data/staff.json, which repeats for ever, and what has been signed, ticked and rated since.
class Roster {
public:
    explicit Roster(const QString& baseUrl);

    QJsonArray employees() const { return m_data["employees"].toArray(); }
    /// Newest first.
    QJsonArray students() const;
    /// Empty for an unknown id.
    QJsonObject studentDetails(const QString& id) const;
    /// From the first day to the last, both included.
    QJsonObject appointments(const QString& employeeId, QDate first, QDate last) const;
    QJsonObject attendance(const QString& lessonId, const QString& studentId) const;

    /// Notes a value, in the place of one from the same lesson, and gives its record.
    QJsonObject rate(const QString& studentId, const QString& lessonId, const QString& topicId,
                     int amount);

    /// Image entities, by "<lesson>/<person>" and by learner.
    QMap<QString, QJsonObject> signatures;
    QMap<QString, QJsonObject> profilePictures;
    /// By "<lesson>/<learner>".
    QMap<QString, QJsonObject> presence;

private:
    QJsonObject student(int index) const;
    QJsonObject drivingLesson(QJsonObject lesson, const QJsonObject& plan,
                              const QJsonObject& employee, int learner) const;
    QJsonObject course(QJsonObject lesson, const QJsonObject& plan,
                       const QJsonObject& employee) const;
    QJsonObject purchase(const QString& studentId) const;
    QJsonArray topicLinks(const QString& studentId) const;
    QJsonValue signature(const QString& lessonId, const QString& personId) const;

    QJsonObject m_data;
    QJsonObject m_location;
    QJsonArray m_students;
    /// By "<learner>/<topic>", newest first.
    QMap<QString, QJsonArray> m_ratings;
};

/// The entity of a picture of which `record` is the image record.
QJsonObject imageEntityOf(const QJsonObject& record);

} // namespace quarn::stand_in
