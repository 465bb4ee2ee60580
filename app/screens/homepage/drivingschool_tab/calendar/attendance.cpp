/*
 * Prepares a course lesson's participations for an attendance list: sorts them, titles them and
 * merges a newly recorded presence into the lesson.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/attendance.h"

#include "app/models/extensions/student_name.h"
#include "app/models/records/entities.h"

namespace quarn {

List<entity::CourseLessonStudent> participationsBySurname(const entity::CourseLesson& lesson) {
    // Sorts a copy, so the lesson keeps its own order.
    auto sorted = lesson.edges.courseLessonStudents.copy();
    std::ranges::stable_sort(sorted, {}, [](const auto& participation) {
        const auto& student = participation->edges.student;
        return student && !student->surname.isEmpty() ? student->surname : QString("Z");
    });
    return sorted;
}

QString attendeeTitle(const entity::CourseLessonStudent& participation, QDate today) {
    const auto& student = participation.edges.student;
    if (!student)
        return {};
    const QDate born = student->birthday ? student->birthday->localDate() : QDate();
    // Without a birthday the date is invalid and its month and day are 0, which match no real day.
    const bool celebrates = born.month() == today.month() && born.day() == today.day();
    return StudentName::name(*student) + (celebrates ? " 🎂" : "");
}

void recordPresence(entity::CourseLesson& lesson, const Ref<entity::CourseLessonStudent>& answer) {
    auto& all = lesson.edges.courseLessonStudents;
    // Matched by learner, so a repeated answer updates the entry instead of adding a second one.
    const auto known =
        all.firstWhere([&](const auto& one) { return one->studentID == answer->studentID; });
    if (!known)
        return all.append(answer);
    known->present = answer->present;
    known->checkedViaQrCode = answer->checkedViaQrCode;
}

} // namespace quarn
