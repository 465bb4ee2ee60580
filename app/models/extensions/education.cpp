/*
 * Judges a learner's lessons and units by their stored texts and dates. The lesson checks build on
 * one another: isCovered combines isReservedOrDone with isMissed, and both of these use
 * isReserved.
 */
#include "app/models/extensions/education.h"

#include "app/models/records/education.h"

#include <QRegularExpression>

namespace quarn {

namespace V2StudentEducationCourseLessonMissed {

bool isReserved(const V2StudentEducationCourseLesson& lesson) {
    return lesson.type == "reserved";
}

bool isSuggested(const V2StudentEducationCourseLesson& lesson) {
    return lesson.type == "suggested";
}

bool isReservedOrDone(const V2StudentEducationCourseLesson& lesson) {
    return lesson.done || isReserved(lesson) || lesson.type == "completed";
}

bool isMissed(const V2StudentEducationCourseLesson& lesson, DateTime now) {
    // Only the days are compared, both in Vienna time: a lesson at 09:00 on the 5th is missed from
    // 00:00 on the 6th.
    return isReserved(lesson) && !lesson.done &&
           now.toVienna().date() > lesson.start.toVienna().date();
}

bool isCovered(const V2StudentEducationCourseLesson& lesson, DateTime now) {
    // A missed lesson is still reserved, so it has to be excluded here.
    return isReservedOrDone(lesson) && !isMissed(lesson, now);
}

} // namespace V2StudentEducationCourseLessonMissed

QString V2StudentEducationCurriculumTitle::mappedTitle(const V2StudentEducationCurriculum& unit) {
    static const QRegularExpression leadingCode(R"(^[A-Z]\d{2}\b)");
    const QString description = unit.description.trimmed().remove(' ');
    // Spaces are dropped on both sides, so the abbreviation "B 1" is found in "B1 Basics". An
    // empty abbreviation is found in every text and leaves the description alone.
    const bool hasCode = description.contains(unit.abbreviation.trimmed().remove(' ')) ||
                         description.contains(leadingCode);
    return hasCode ? unit.description : unit.abbreviation + " " + unit.description;
}

List<V2StudentEducationCurriculum> coveredUnits(const V2StudentEducation& education,
                                                const V2StudentEducationCourseLesson& lesson) {
    return education.curricula.where(
        [&](const auto& unit) { return lesson.curriculaIDs.contains(unit->id); });
}

} // namespace quarn
