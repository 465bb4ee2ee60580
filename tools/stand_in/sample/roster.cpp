/*
 * Answers for the school's office with learners, calendars, purchases and ratings, as JSON
 * entities whose relations lie under "edges". The fixed data is read once at construction, while
 * pictures, signatures, presence and ratings are kept in maps and mixed in whenever an entity is
 * built. Appointments are not stored: they are computed from one weekly plan for the days asked
 * for. Signatures and presence are found again by lesson id, so the same lesson has to get the
 * same id on each call.
 */
#include "tools/stand_in/sample/roster.h"

#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/dates.h"

#include <QDateTime>

namespace quarn::stand_in {
namespace {

// Also the distance between the learners of two colleagues: the first has those from index 0, the
// second those from index 6. appointments() and studentDetails() both count on this.
constexpr int kLearnersPerCourse = 6;
constexpr char kPathId[] = "path-b";

// The entity is taken by value, so the caller's own stays as it is. Edges that it already has are
// merged with the new ones, which lets a learner from the template or a location gain a picture.
QJsonObject withEdges(QJsonObject entity, const QJsonObject& edges) {
    entity["edges"] = merged(entity["edges"].toObject(), edges);
    return entity;
}

QString idOf(const QJsonObject& entity) {
    return entity["id"].toString();
}

// dayFromToday() wants a distance in days, so the date is turned into one. Today is taken from the
// same function, which keeps both counts in step.
QString moment(QDate day, const QJsonValue& time) {
    const QDate today = dayFromToday(0, QTime(12, 0)).date();
    return isoText(
        dayFromToday(int(today.daysTo(day)), QTime::fromString(time.toString(), "HH:mm")));
}

/// The learners who can sign in, and then enough others to fill more than one page.
QJsonArray sampleStudents(const QJsonObject& data) {
    QJsonArray students;
    const auto add = [&](const QJsonObject& person) {
        // The number grows with the list: the first learner's ends in 1000, the next one's in
        // 1001.
        const QString phone = QString("+43 660 555 %1").arg(1000 + students.size());
        students.append(
            merged(merged(data["student"].toObject(), person), {{"contact_phone", phone}}));
    };
    for (const QJsonValue account : dataJson("accounts.json").toArray()) {
        // Accounts without a birthday are no learners here.
        if (account["birthday"].isString()) {
            add({{"id", account["id"]},
                 {"firstname", account["firstname"]},
                 {"surname", account["surname"]},
                 {"birthday", account["birthday"]},
                 {"contact_mail", account["mail"]}});
        }
    }
    const QJsonArray firstnames = data["firstnames"].toArray();
    const QJsonArray surnames = data["surnames"].toArray();
    // Both names move on together, so each pair comes up exactly once only if the lengths of the
    // two lists have no common divisor: 3 and 4 names give 12 different pairs.
    for (int index = 0; index < firstnames.size() * surnames.size(); ++index) {
        add({{"id", QString("student-%1").arg(index + 1)},
             {"firstname", firstnames[index % firstnames.size()]},
             {"surname", surnames[index % surnames.size()]},
             {"birthday", isoText(dayFromToday(-6200 - 17 * index, QTime(12, 0)))}});
    }
    return students;
}

} // namespace

// Turns a flat image record into the nested form, where the URL belongs to a file of its own below
// the image.
QJsonObject imageEntityOf(const QJsonObject& record) {
    const QJsonObject file{{"id", QString("file-of-" + idOf(record))}, {"cdn_path", record["url"]}};
    return withEdges({{"id", record["id"]}}, {{"file", file}});
}

// The location and the students are made from m_data, so the class must declare m_data before
// them: members are initialised in the order of their declaration.
Roster::Roster(const QString& baseUrl)
    : m_data(dataJson("staff.json", baseUrl).toObject()),
      m_location(
          withEdges(m_data["location"].toObject(),
                    {{"app_preview", imageEntityOf(m_data["location_picture"].toObject())}})),
      m_students(sampleStudents(m_data)) {}

// The picture is added on reading and not stored with the learner, so a new one shows at once in
// every entity that contains this learner.
QJsonObject Roster::student(int index) const {
    const QJsonObject student = m_students[index].toObject();
    const auto picture = profilePictures.find(idOf(student));
    return picture == profilePictures.end() ? student
                                            : withEdges(student, {{"profile_picture", *picture}});
}

QJsonArray Roster::students() const {
    QJsonArray all;
    for (int index = 0; index < m_students.size(); ++index)
        all.append(student(index));
    return all;
}

// Gives JSON null while nobody has signed, so the edge itself is still there.
QJsonValue Roster::signature(const QString& lessonId, const QString& personId) const {
    const auto found = signatures.find(lessonId + '/' + personId);
    return found == signatures.end() ? QJsonValue() : *found;
}

QJsonObject Roster::appointments(const QString& employeeId, QDate first, QDate last) const {
    const int colleague = int(indexWhere(employees(), "id", employeeId));
    // An unknown colleague gets an empty object, without even the four lists.
    if (colleague < 0)
        return {};
    const QJsonObject employee = employees().at(colleague).toObject();
    const QJsonArray week = m_data["week"].toArray();
    QJsonArray drives, courses, exams, entries;
    // Both ends count. If `first` is after `last`, the four lists are there but empty.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        for (int index = 0; index < week.size(); ++index) {
            // Plan days run from 1 for Monday to 6. For the second colleague, day 6 becomes (6 - 1
            // + 1) % 6 + 1 = 1, a Monday. The result never reaches 7, so Sundays stay free.
            const QJsonObject plan = week[index].toObject();
            // Colleagues have the same week, begun on another day and with other learners.
            if ((plan["day"].toInt() - 1 + colleague) % 6 + 1 != day.dayOfWeek())
                continue;
            // The id consists of the colleague, the date and the position in the plan, so it is
            // the same for every range of days that includes the lesson. Reordering the plan
            // changes the ids and cuts lessons off from signatures and presence noted before.
            const QJsonObject slot{
                {"id", QString("%1-%2-%3").arg(employeeId, day.toString("yyyyMMdd")).arg(index)},
                {"start", moment(day, plan["from"])},
                {"end", moment(day, plan["to"])}};
            if (plan.contains("drive")) {
                // Student 2 of the plan is learner 8 for the second colleague. The plan's number
                // must stay below 6, or studentDetails() would look for the drive with another
                // colleague.
                const int learner = plan["student"].toInt() + colleague * kLearnersPerCourse;
                drives.append(drivingLesson(slot, plan, employee, learner));
            } else if (plan.contains("course")) {
                courses.append(course(slot, plan, employee));
            } else if (plan.contains("exam")) {
                const QJsonObject name{{"language_id", "de"}, {"value", plan["exam"]}};
                const QJsonObject type = withEdges({}, {{"designations", QJsonArray{name}}});
                exams.append(withEdges(slot, {{"exam_list_type", type}}));
            } else {
                entries.append(
                    withEdges(merged(slot, {{"name", plan["entry"]}}),
                              {{"time_entry_type", QJsonObject{{"name", plan["type"]}}}}));
            }
        }
    }
    return {{"driving_lessons", drives},
            {"courses", courses},
            {"exam_lists", exams},
            {"employee_time_entries", entries}};
}

// Fills in a slot that appointments() has prepared. Instructor and learner each hang on a linking
// entity of their own, which also carries that person's signature for this lesson.
QJsonObject Roster::drivingLesson(QJsonObject lesson, const QJsonObject& plan,
                                  const QJsonObject& employee, int learner) const {
    const QString id = idOf(lesson);
    const QJsonObject driver = student(learner);
    const QJsonObject instructing =
        withEdges({{"driving_lesson_id", id}, {"employee_id", employee["id"]}},
                  {{"employee", employee}, {"signature_employee", signature(id, idOf(employee))}});
    // The lesson numbers follow from the day of the plan: day 2 gives 5 and 6.
    const QJsonObject driving = withEdges(
        {{"driving_lesson_id", id},
         {"student_id", driver["id"]},
         {"education_path_id", kPathId},
         {"numbers", QJsonArray{2 * plan["day"].toInt() + 1, 2 * plan["day"].toInt() + 2}}},
        {{"student", driver},
         {"education_path", QJsonObject{{"id", kPathId}, {"display_name", "B"}}},
         {"driving_lesson_types", QJsonArray{QJsonObject{{"designation", plan["drive"]}}}},
         {"signature_student", signature(id, idOf(driver))}});
    lesson["employee_info"] = plan["note"];
    return withEdges(lesson, {{"start_location", m_location},
                              {"vehicles", QJsonArray{m_data["vehicle"]}},
                              {"driving_lesson_employees", QJsonArray{instructing}},
                              {"driving_lesson_students", QJsonArray{driving}}});
}

QJsonObject Roster::course(QJsonObject lesson, const QJsonObject& plan,
                           const QJsonObject& employee) const {
    // Comparing texts works as comparing times because both come from isoText() and so have the
    // same format.
    const bool isOver = lesson["end"].toString() < isoText(now());
    QJsonArray attending;
    for (int index = 0; index < kLearnersPerCourse; ++index) {
        // Everybody counts as present once the course is over; attendance() brings in what has
        // been noted for the learner.
        attending.append(
            merged({{"present", isOver}}, attendance(idOf(lesson), idOf(student(index)))));
    }
    lesson["students_amount"] = attending.size();
    lesson = withEdges(lesson, {{"location", m_location},
                                {"employees", QJsonArray{employee}},
                                {"course_lesson_students", attending}});
    // The calendar expects the course outside and its lesson inside, so the finished lesson is
    // wrapped last. Its id also names the course, which gives each lesson a course of its own.
    return withEdges({{"id", QString("course-of-" + idOf(lesson))}, {"name", plan["course"]}},
                     {{"course_lessons", QJsonArray{lesson}}});
}

// Gives an empty object for an unknown learner. The lesson id is not checked, as lessons are
// stored nowhere; it only serves as part of the keys.
QJsonObject Roster::attendance(const QString& lessonId, const QString& studentId) const {
    const int index = int(indexWhere(m_students, "id", studentId));
    if (index < 0)
        return {};
    return withEdges(
        merged({{"course_lesson_id", lessonId}, {"student_id", studentId}},
               presence.value(lessonId + '/' + studentId)),
        {{"student", student(index)}, {"signature_student", signature(lessonId, studentId)}});
}

// Builds on the calendar of the learner's instructor, three weeks back and three ahead, and picks
// out what concerns the learner.
QJsonObject Roster::studentDetails(const QString& id) const {
    const int index = int(indexWhere(m_students, "id", id));
    if (index < 0)
        return {};
    const QDate today = now().date();
    // Reverses the assignment of drives: learner 8 belongs to colleague 8 / 6 = 1. Past the last
    // colleague the object is empty, appointments() finds nobody, and both lists stay empty.
    const QJsonObject instructor = employees().at(index / kLearnersPerCourse).toObject();
    const QJsonObject all = appointments(idOf(instructor), today.addDays(-21), today.addDays(21));
    QJsonArray drives, courseLessons;
    for (const QJsonValue drive : all["driving_lessons"].toArray()) {
        if (valueAt(drive, "edges/driving_lesson_students/0/student_id") == id)
            drives.append(drive);
    }
    for (const QJsonValue course : all["courses"].toArray()) {
        // Turns the relation round: here the lesson is outside and names its course.
        const QJsonObject lesson = valueAt(course, "edges/course_lessons/0").toObject();
        // course() enters the first six learners in every course, so the others have no lessons to
        // show.
        if (index < kLearnersPerCourse)
            courseLessons.append(
                withEdges(lesson, {{"course", QJsonObject{{"name", course["name"]}}}}));
    }
    return withEdges(student(index), {{"driving_lessons", drives},
                                      {"course_lessons", courseLessons},
                                      {"logbook_lists", m_data["logbook_lists"]},
                                      {"purchases", QJsonArray{purchase(id)}}});
}

// Put together from the inside out: steps, definition, path, offering, purchase. Apart from the
// ratings below the driving steps, it is the same for every learner.
QJsonObject Roster::purchase(const QString& studentId) const {
    QJsonArray steps;
    for (const QJsonValue step : m_data["steps"].toArray()) {
        QJsonObject edges{{"education_path_step_type", QJsonObject{{"type", step["type"]}}}};
        // A step without a number here gets no such edge at all.
        if (step["requires"].isDouble())
            edges["required_steps"] = QJsonArray{QJsonObject{{"number", step["requires"]}}};
        if (step["type"] == "driving_lesson")
            edges["education_path_step_training_card_topics"] = topicLinks(studentId);
        steps.append(withEdges(step.toObject(), edges));
    }
    const QJsonObject definition =
        withEdges({{"valid_from", "2020-01-01T00:00:00.000Z"}}, {{"education_path_steps", steps}});
    const QJsonObject path = withEdges({{"id", kPathId}, {"name", "Führerschein B (L17)"}},
                                       {{"education_path_definitions", QJsonArray{definition}}});
    const QJsonObject offering = withEdges({}, {{"education_paths", QJsonArray{path}}});
    return withEdges({},
                     {{"invoices", m_data["invoices"]},
                      {"purchase_offerings", QJsonArray{withEdges({}, {{"offering", offering}})}}});
}

// Joins each topic with the learner's ratings, newest first: those given through rate() lead, and
// the one from the fixed data comes last.
QJsonArray Roster::topicLinks(const QString& studentId) const {
    QJsonArray links;
    for (const QJsonValue topic : m_data["topics"].toArray()) {
        // This is a copy, so the earlier rating added below is not stored and cannot pile up from
        // call to call.
        QJsonArray history = m_ratings.value(studentId + '/' + topic["id"].toString());
        if (topic["amount"].isDouble()) {
            history.append(withEdges({{"id", "earlier"},
                                      {"amount", topic["amount"]},
                                      {"created_at", isoText(dayFromToday(-7, QTime(9, 35)))}},
                                     {{"employee", employees().at(1)}}));
        }
        const QJsonObject entity =
            withEdges({{"id", topic["id"]}, {"designation", topic["designation"]}},
                      {{"training_card_topic_type", QJsonObject{{"type", topic["type"]}}},
                       {"training_card_topic_students", history}});
        links.append(withEdges({{"training_card_topic_id", topic["id"]}},
                               {{"training_card_topic", entity}}));
    }
    return links;
}

QJsonObject Roster::rate(const QString& studentId, const QString& lessonId, const QString& topicId,
                         int amount) {
    // The id joins lesson and topic, so a topic has at most one rating per lesson.
    const QJsonObject value = withEdges({{"id", QString(lessonId + '-' + topicId)},
                                         {"amount", amount},
                                         {"created_at", isoText(now())}},
                                        {{"employee", employees().first()}});
    // The key must be built as in topicLinks(), which reads these lists. The first rating of a
    // topic creates its list.
    QJsonArray& history = m_ratings[studentId + '/' + topicId];
    // Rating again in the same lesson replaces the earlier value in its place; a rating from
    // another lesson goes to the front, which keeps the newest lesson first.
    if (const qsizetype known = indexWhere(history, "id", value["id"]); known >= 0)
        history[known] = value;
    else
        history.prepend(value);
    return value;
}

} // namespace quarn::stand_in
