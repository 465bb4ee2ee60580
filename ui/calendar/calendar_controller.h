#pragma once

#include "core/notifier.h"

#include <QDateTime>

namespace quarn {

enum class CalendarMode { day, week, schedule, month };

/// The days from `first` up to, but without, `end`.
struct DaySpan {
    QDate first;
    QDate end;

    int length() const { return int(first.daysTo(end)); }
    bool operator==(const DaySpan&) const = default;
};

/// What a `CalendarView` shows: which mode, and around which moment. It starts at the present.
class CalendarController : public Notifier {
public:
    explicit CalendarController(CalendarMode mode, Qt::DayOfWeek firstWeekday = Qt::Monday);

    CalendarMode mode() const { return m_mode; }
    void setMode(CalendarMode mode);

    /// In local time.
    const QDateTime& displayDate() const { return m_displayDate; }
    /// Turns to that day and scrolls to that time.
    void jumpTo(const QDateTime& moment);
    /// Counts the calls of `jumpTo`, so that a view can tell them from its own scrolling.
    int jumps() const { return m_jumps; }
    /// Turns to that day and leaves the scroll position alone.
    void setDay(QDate day);
    /// Turns forward or back by so many days or, unless one day is shown, weeks.
    void turn(int pages);

    QDate startOfWeek(QDate day) const;
    /// The days whose entries the view needs. Views that scroll through time look ahead.
    DaySpan neededDays() const;

private:
    CalendarMode m_mode;
    Qt::DayOfWeek m_firstWeekday;
    QDateTime m_displayDate;
    int m_jumps = 0;
};

inline QDate startOfMonth(QDate day) {
    return day.addDays(1 - day.day());
}

} // namespace quarn
