#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// A signature block for each learner of a course lesson.
struct CourseLessonSignCard {
    Ref<entity::CourseLesson> lesson;

    StatePtr createState() const;
};

} // namespace quarn
