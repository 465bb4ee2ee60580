#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QDate>

namespace quarn {

/// The lesson's participations by the character codes of the surname, a missing one as "Z".
List<entity::CourseLessonStudent> participationsBySurname(const entity::CourseLesson& lesson);

/// The learner's name, with a cake on their birthday.
QString attendeeTitle(const entity::CourseLessonStudent& participation, QDate today);

/// Takes over the backend's answer. A known participation is changed in place, so that it keeps
/// its learner and signature, and the lesson shows the new state when it is opened again.
void recordPresence(entity::CourseLesson& lesson, const Ref<entity::CourseLessonStudent>& answer);

} // namespace quarn
