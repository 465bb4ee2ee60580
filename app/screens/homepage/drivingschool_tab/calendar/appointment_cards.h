#pragma once

#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "ui/calendar/calendar_entry.h"
#include "ui/tree/context.h"

// The cards of calendar entries. Each shows as much as fits into `size`; a tap opens the lesson.
namespace quarn {

struct QuarnAppointmentCardDay {
    QuarnAppointment appointment;
    QSizeF size;

    Element build(Context& context) const;
};

struct QuarnAppointmentCardWeek {
    QuarnAppointment appointment;
    QSizeF size;

    Element build(Context& context) const;
};

/// For another person's calendar.
struct QuarnSimpleAppointmentCard {
    QuarnAppointment appointment;
    QSizeF size;

    Element build(Context& context) const;
};

/// The appointments as a `CalendarView` takes them, each drawn as a `Card`.
template <class Card>
CalendarEntries calendarEntries(const QuarnAppointments& appointments) {
    CalendarEntries entries;
    for (const QuarnAppointment& entry : appointments) {
        entries.push_back({entry.id(), entry.from, entry.to, entry.background,
                           [entry](QSizeF size) -> Element { return Card{entry, size}; }});
    }
    return entries;
}

} // namespace quarn
