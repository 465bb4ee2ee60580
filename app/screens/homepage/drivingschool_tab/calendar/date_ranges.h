#pragma once

#include "core/date_time.h"

#include <vector>

namespace quarn {

struct DateRange {
    DateTime start;
    DateTime end;

    bool operator==(const DateRange&) const = default;
};

using DateRanges = std::vector<DateRange>;

/// In time order, with those that overlap or touch joined.
DateRanges mergeRanges(DateRanges ranges);

/// The parts of `requested` that none of `covered` holds, in time order.
DateRanges getMissingRanges(DateRange requested, DateRanges covered);

} // namespace quarn
