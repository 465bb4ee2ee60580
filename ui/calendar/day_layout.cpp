/*
 * Cuts the entries to one day, gathers those that overlap into clusters and divides each cluster
 * into lanes. All steps rely on the entries being sorted by start.
 */
#include "ui/calendar/day_layout.h"

#include <QDateTime>

#include <algorithm>

namespace quarn {
namespace {

using Slots = std::vector<DaySlot>;

int minuteOf(DateTime time) {
    return time.toLocal().toQDateTime().time().msecsSinceStartOfDay() / 60'000;
}

Slots spansOn(const CalendarEntries& entries, QDate day, int minMinutes) {
    const DateTime from = DateTime::local(day);
    const DateTime to = DateTime::local(day.addDays(1));
    Slots spans;
    for (int index = 0; index < int(entries.size()); ++index) {
        const CalendarEntry& entry = entries[index];
        if (!entry.touches(from, to))
            continue;
        // Starts early enough for the least length to fit before midnight: with 20 minutes, an
        // entry at 23:50 starts at 1420, not 1430.
        const int start =
            std::min(entry.start < from ? 0 : minuteOf(entry.start), kMinutesPerDay - minMinutes);
        // An end at the next midnight would read as minute 0, so it is set to 1440 here.
        const int end = entry.end >= to ? kMinutesPerDay : minuteOf(entry.end);
        spans.push_back({index, start, std::max(end, start + minMinutes)});
    }
    return spans;
}

/// Gives each slot the first lane that is free at its start; returns how many lanes that takes.
int assignLanes(Slots& cluster) {
    std::vector<int> laneEnds;
    for (DaySlot& slot : cluster) {
        // Touching is not overlapping: a slot from 600 may take the lane that ends at 600.
        auto lane =
            std::ranges::find_if(laneEnds, [&](int end) { return end <= slot.startMinute; });
        if (lane == laneEnds.end())
            lane = laneEnds.insert(lane, 0);
        *lane = slot.endMinute;
        slot.lane = int(lane - laneEnds.begin());
    }
    return int(laneEnds.size());
}

void place(Slots cluster, int maxLanes, Slots& placed) {
    const int needed = assignLanes(cluster);
    std::optional<DaySlot> rest;
    for (DaySlot& slot : cluster) {
        slot.lanes = std::min(needed, maxLanes);
        // With five lanes needed and three allowed, lanes 0 and 1 keep their slots, and lanes 2 to
        // 4 merge into one slot without an entry. It begins with the first of them, which is the
        // earliest, and lasts to the latest end.
        if (needed <= maxLanes || slot.lane < maxLanes - 1)
            placed.push_back(slot);
        else if (rest)
            rest->endMinute = std::max(rest->endMinute, slot.endMinute);
        else
            rest = DaySlot{{}, slot.startMinute, slot.endMinute, maxLanes - 1, maxLanes};
    }
    if (rest)
        placed.push_back(*rest);
}

} // namespace

std::vector<DaySlot> layOutDay(const CalendarEntries& entries, QDate day, int maxLanes,
                               int minMinutes) {
    Slots placed;
    Slots cluster;
    int clusterEnd = 0;
    for (const DaySlot& span : spansOn(entries, day, minMinutes)) {
        // A start at or after every end so far closes the cluster. Spans 540–600, 570–660 and
        // 630–690 stay together through the middle one, and the third reuses lane 0. The first
        // pass places an empty cluster, which adds nothing.
        if (span.startMinute >= clusterEnd)
            place(std::exchange(cluster, {}), maxLanes, placed);
        cluster.push_back(span);
        clusterEnd = std::max(clusterEnd, span.endMinute);
    }
    // The last cluster has no successor to close it.
    place(cluster, maxLanes, placed);
    return placed;
}

} // namespace quarn
