#pragma once

#include "ui/tree/component.h"

#include <memory>

namespace quarn {

class QuarnCalendarDataSource;

/// Says above a calendar that some of its days could not be loaded, so that none of them passes
/// for free, and offers to load them again. Empty while nothing has failed.
struct CalendarLoadFailure {
    std::shared_ptr<QuarnCalendarDataSource> source;

    StatePtr createState() const;
};

} // namespace quarn
