#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// Shows the recorded track too, if there is one.
struct StudentDrivingLessonScreen {
    Ref<V2StudentEducationDrivingLesson> lesson;

    Element build(Context& context) const;
};

} // namespace quarn
