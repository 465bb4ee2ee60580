#include "app/screens/homepage/drivingschool_tab/appointments/appointment_sections.h"

#include "app/screens/homepage/drivingschool_tab/school_time.h"
#include "core/format.h"
#include "intl_extractor/intl.h"

#include <QLocale>

#include <algorithm>

namespace quarn {

std::vector<AppointmentSection> groupAppointments(const QLocale& locale, Appointments entries,
                                                  DateTime now) {
    const QDateTime wallClock = now.toLocal().toQDateTime();
    const auto isToday = [&](const Appointment& entry) {
        return timeToAustria(entry.start).date() == wallClock.date();
    };
    if (std::ranges::none_of(entries, isToday)) {
        entries.push_back({.type = AppointmentType::todayNothing,
                           .title = intl("Heute nichts"),
                           .start = DateTime::vienna(wallClock.date(), wallClock.time())});
    }
    std::ranges::stable_sort(entries, {}, &Appointment::start);

    std::vector<AppointmentSection> sections;
    for (Appointment& entry : entries) {
        const QDate day = timeToAustria(entry.start).date();
        const QString title =
            locale.standaloneMonthName(day.month()) + " " + QString::number(day.year());
        if (sections.empty() || sections.back().title != title)
            sections.push_back({title, {}});
        sections.back().entries.push_back(std::move(entry));
    }
    return sections;
}

QString timeText(const Appointment& entry) {
    if (!hasTimeOfDay(entry.start))
        return entry.subtitle;
    const QString range =
        formatTimeRange(timeToAustria(entry.start), timeToAustria(entry.end.value_or(entry.start)));
    return QString(entry.subtitle + " " + range).trimmed();
}

} // namespace quarn
