#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// Shows the lesson's topics too, and the code by which the learner signs in to it.
struct StudentCourseLessonScreen {
    Ref<V2StudentEducationCourseLesson> lesson;

    Element build(Context& context) const;
};

} // namespace quarn
