#pragma once

#include "ui/calendar/calendar_view.h"

// The bodies of a `CalendarView`. Each reads the controller, and writes back where the user goes.
namespace quarn {

/// One day or one week: a column for each day, with the hours running down.
struct TimeGrid {
    CalendarController* controller = nullptr;
    CalendarEntries entries;
    TimeSlots timeSlots;

    StatePtr createState() const;
};

/// The entries one below the other, under their months. Days without any are left out.
struct ScheduleList {
    CalendarController* controller = nullptr;
    CalendarEntries entries;
    bool isLoading = false;

    StatePtr createState() const;
};

/// Months one below the other, with a dot for each entry of a day.
struct MonthList {
    CalendarController* controller = nullptr;
    CalendarEntries entries;

    StatePtr createState() const;
};

} // namespace quarn
