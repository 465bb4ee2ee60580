#pragma once

#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "ui/tree/component.h"

namespace quarn {

/// A driving lesson as staff see it: its details, and everybody's signature and training cards.
struct LegacyDrivingLessonScreen {
    QuarnAppointment appointment;

    StatePtr createState() const;
};

} // namespace quarn
