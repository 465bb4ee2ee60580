/*
 * Holds a calendar's mode and displayed moment, and works out which days are needed. `setMode` and
 * `setDay` notify only on a change, `jumpTo` on every call.
 */
#include "ui/calendar/calendar_controller.h"

#include "core/date_time.h"

namespace quarn {

CalendarController::CalendarController(CalendarMode mode, Qt::DayOfWeek firstWeekday)
    : m_mode(mode), m_firstWeekday(firstWeekday), m_displayDate(DateTime::now().toQDateTime()) {}

void CalendarController::setMode(CalendarMode mode) {
    if (std::exchange(m_mode, mode) != mode)
        notifyListeners();
}

void CalendarController::jumpTo(const QDateTime& moment) {
    m_displayDate = moment;
    ++m_jumps;
    notifyListeners();
}

void CalendarController::setDay(QDate day) {
    if (day == m_displayDate.date())
        return;
    m_displayDate.setDate(day);
    notifyListeners();
}

void CalendarController::turn(int pages) {
    setDay(m_displayDate.date().addDays(m_mode == CalendarMode::day ? pages : 7 * pages));
}

QDate CalendarController::startOfWeek(QDate day) const {
    // Adding 7 keeps the remainder from going negative: with weeks from Sunday (7), a Wednesday
    // (3) goes back 3 days.
    return day.addDays(-((day.dayOfWeek() - m_firstWeekday + 7) % 7));
}

DaySpan CalendarController::neededDays() const {
    const QDate day = m_displayDate.date();
    switch (m_mode) {
    case CalendarMode::day: return {day, day.addDays(1)};
    case CalendarMode::week: return {startOfWeek(day), startOfWeek(day).addDays(7)};
    case CalendarMode::schedule:
    case CalendarMode::month: break;
    }
    // Whole months, one before and two after: any day in May gives 1 April up to, but without, 1
    // August.
    return {startOfMonth(day).addMonths(-1), startOfMonth(day).addMonths(3)};
}

} // namespace quarn
