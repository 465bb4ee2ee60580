#pragma once

#include "ui/tree/component.h"

#include <QDateTime>

namespace quarn {

class QuarnCalendarDataSource;

/// A staff member's own calendar, by day or week, under a row of tools. It keeps the first data
/// source that it is given.
struct QuarnCalendar {
    std::shared_ptr<QuarnCalendarDataSource> dataSource;

    StatePtr createState() const;
};

/// Where the calendar starts: two hours back, but not before midnight.
QDateTime nowTwoHoursAgo();

} // namespace quarn
