#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// A learner's calendar, from the details that it loads.
struct TeacherStudentAppointmentView {
    Ref<entity::Student> student;

    StatePtr createState() const;
};

} // namespace quarn
