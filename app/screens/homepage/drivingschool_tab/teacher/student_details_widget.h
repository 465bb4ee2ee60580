#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// A learner's calendar, logbook lists and educations.
struct StudentDetailsWidget {
    Ref<entity::Student> student;

    Element build(Context& context) const;
};

} // namespace quarn
