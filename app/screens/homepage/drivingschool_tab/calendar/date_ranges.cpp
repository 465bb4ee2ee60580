/*
 * Joins date ranges and finds the gaps between them, each in one pass over a list sorted by start,
 * which the gap search gets by merging first.
 */
#include "app/screens/homepage/drivingschool_tab/calendar/date_ranges.h"

#include <algorithm>

namespace quarn {

DateRanges mergeRanges(DateRanges ranges) {
    std::ranges::sort(ranges, {}, &DateRange::start);
    DateRanges merged;
    for (const DateRange& range : ranges) {
        // As starts only grow, just the last range can still touch. std::max keeps 1 to 9 whole
        // when 2 to 5 follows.
        if (!merged.empty() && merged.back().end >= range.start)
            merged.back().end = std::max(merged.back().end, range.end);
        else
            merged.push_back(range);
    }
    return merged;
}

DateRanges getMissingRanges(DateRange requested, DateRanges covered) {
    DateRanges missing;
    DateTime cursor = requested.start;
    for (const DateRange& range : mergeRanges(std::move(covered))) {
        if (range.start >= requested.end)
            break;
        // With 1 to 10 requested and 3 to 5 covered, this adds 1 to 3, and the check after the
        // loop adds 5 to 10.
        if (range.start > cursor)
            missing.push_back({cursor, range.start});
        // std::max keeps the cursor from falling back before the requested start when a covered
        // range ends earlier.
        cursor = std::max(cursor, range.end);
    }
    if (cursor < requested.end)
        missing.push_back({cursor, requested.end});
    return missing;
}

} // namespace quarn
