#pragma once

#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "ui/calendar/calendar_entry.h"
#include "ui/tree/context.h"

// The cards of calendar entries. Each shows as much as fits into its room, below the part that is
// scrolled out of view; a tap opens the lesson.
namespace quarn {

struct QuarnAppointmentCardDay {
    QuarnAppointment appointment;
    CardRoom room;

    Element build(Context& context) const;
};

struct QuarnAppointmentCardWeek {
    QuarnAppointment appointment;
    CardRoom room;

    Element build(Context& context) const;
};

/// For another person's calendar.
struct QuarnSimpleAppointmentCard {
    QuarnAppointment appointment;
    CardRoom room;

    Element build(Context& context) const;
};

/// The appointments as a `CalendarView` takes them, each drawn as a `Card`.
template <class Card>
CalendarEntries calendarEntries(const QuarnAppointments& appointments) {
    CalendarEntries entries;
    for (const QuarnAppointment& entry : appointments) {
        entries.push_back({entry.id(), entry.from, entry.to, entry.background,
                           [entry](const CardRoom& room) -> Element { return Card{entry, room}; }});
    }
    return entries;
}

} // namespace quarn
