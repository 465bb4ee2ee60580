#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"
#include "ui/tree/component.h"

namespace quarn {

/// An entry's coloured card, which opens its details.
struct AppointmentCard {
    Appointment entry;
    bool showAllCourseLessons = false;

    Element build(Context& context) const;
};

/// A card behind the marker of its day.
struct AppointmentRow {
    static constexpr double kHeight = 50;

    Appointment entry;
    /// Only the first entry of a day shows the marker.
    bool startsDay = true;
    bool showAllCourseLessons = false;

    Element build(Context& context) const;
};

} // namespace quarn
