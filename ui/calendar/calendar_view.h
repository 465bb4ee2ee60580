#pragma once

#include "core/task.h"
#include "ui/calendar/calendar_controller.h"
#include "ui/calendar/calendar_entry.h"
#include "ui/tree/component.h"

namespace quarn {

/// How the day and week modes divide a day.
struct TimeSlots {
    int minutes = 60;
    double height = 40;
    /// Labels a slot, as a pattern of `QTime`.
    QString format = "h AP";
};

/// A calendar that fills the space it is given, in the mode that its controller names. Days and
/// weeks are turned by dragging sideways and with the left and right keys; the others scroll. In a
/// low room its header and the row of days take one short row each, so that the hours keep the
/// room.
struct CalendarView {
    CalendarController* controller = nullptr;
    CalendarEntries entries;
    TimeSlots timeSlots;
    /// The modes that the header offers to switch between.
    std::vector<CalendarMode> modes;
    /// Gives the header arrows, and makes its title open a date picker.
    bool showsNavigation = false;
    /// The page's own buttons, in a row above the header. In a low room the arrows join them and
    /// they stand in for the title, so that they name the date themselves.
    Elements tools;
    bool isLoading = false;
    /// Told at first and after each change which days' entries are needed.
    std::function<void(DaySpan)> onDaysNeeded;

    StatePtr createState() const;
};

/// Asks for a day in a dialog, and turns the calendar to it. `controller` must outlive `context`.
Task<> pickCalendarDay(Context& context, CalendarController* controller);

} // namespace quarn
