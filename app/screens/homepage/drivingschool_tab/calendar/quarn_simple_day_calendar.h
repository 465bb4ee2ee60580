#pragma once

#include "ui/tree/component.h"

namespace quarn {

class QuarnCalendarDataSource;

/// Another person's calendar, as a schedule, by week or by month. It keeps the first data source
/// that it is given.
struct QuarnSimpleDayCalendar {
    std::shared_ptr<QuarnCalendarDataSource> dataSource;

    StatePtr createState() const;
};

} // namespace quarn
