#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

namespace quarn {

namespace V2StudentEducationCourseLessonMissed {

bool isReserved(const V2StudentEducationCourseLesson& lesson);
bool isSuggested(const V2StudentEducationCourseLesson& lesson);
bool isReservedOrDone(const V2StudentEducationCourseLesson& lesson);
/// The school has until midnight in Vienna to tick a reserved lesson off.
bool isMissed(const V2StudentEducationCourseLesson& lesson, DateTime now);
/// Whether the lesson spares the learner another one for its units.
bool isCovered(const V2StudentEducationCourseLesson& lesson, DateTime now);

} // namespace V2StudentEducationCourseLessonMissed

namespace V2StudentEducationCurriculumTitle {

/// The description, led by the abbreviation unless it already has that or a code of its own.
QString mappedTitle(const V2StudentEducationCurriculum& unit);

} // namespace V2StudentEducationCurriculumTitle

/// The units that a lesson teaches, in the curriculum's order.
List<V2StudentEducationCurriculum> coveredUnits(const V2StudentEducation& education,
                                                const V2StudentEducationCourseLesson& lesson);

} // namespace quarn
