#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// Lets a teacher tick who is present. A box changes when the backend has answered.
struct CourseLessonAttendanceCard {
    Ref<entity::CourseLesson> lesson;

    Element build(Context& context) const;
};

/// The page for scanning the learners' codes. The desktop reads none, so it only shows the help.
struct CourseLessonAttendanceScanner {
    Element build(Context& context) const;
};

} // namespace quarn
