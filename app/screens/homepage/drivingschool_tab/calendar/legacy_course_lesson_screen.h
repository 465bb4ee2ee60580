#pragma once

#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "ui/tree/context.h"

namespace quarn {

/// A course lesson as staff see it: its details, who attends, and their signatures.
struct LegacyCourseLessonScreen {
    QuarnAppointment appointment;

    Element build(Context& context) const;
};

} // namespace quarn
