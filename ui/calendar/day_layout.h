#pragma once

#include "ui/calendar/calendar_entry.h"

namespace quarn {

inline constexpr int kMinutesPerDay = 24 * 60;

/// A place in a day's column: a span of the wall clock, in one of several lanes side by side.
struct DaySlot {
    /// The entry's index; none for the slot that stands for those that found no lane.
    std::optional<int> entry;
    int startMinute = 0;
    int endMinute = 0;
    int lane = 0;
    int lanes = 1;

    bool operator==(const DaySlot&) const = default;
};

/// Places the part of each entry that lies in `day`. Entries that overlap, directly or through
/// others, share the width; if they need more than `maxLanes`, the last lane stands for the rest.
/// No slot is shorter than `minMinutes`.
std::vector<DaySlot> layOutDay(const CalendarEntries& entries, QDate day, int maxLanes,
                               int minMinutes);

} // namespace quarn
