#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"

class QLocale;

namespace quarn {

/// The entries of one month, in order.
struct AppointmentSection {
    QString title;
    Appointments entries;
};

/// Sorts the entries into months. Today always has an entry, if only a placeholder.
std::vector<AppointmentSection> groupAppointments(const QLocale& locale, Appointments entries,
                                                  DateTime now);

/// The second line of a card: "Frist Ende", "09:30–10:15 Uhr", or both.
QString timeText(const Appointment& entry);

} // namespace quarn
