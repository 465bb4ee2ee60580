#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// A learner as staff see them: a picture that can be replaced, how to reach them, and the details.
struct StudentView {
    Ref<entity::Student> details;
    /// Its copy of the learner feeds the header, and gets a new picture.
    Ref<entity::DrivingLessonStudent> participation;

    StatePtr createState() const;
};

} // namespace quarn
