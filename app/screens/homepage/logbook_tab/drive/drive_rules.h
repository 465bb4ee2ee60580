#pragma once

#include "app/models/records/logbook.h"
#include "app/provider/logbook_tracking_result.h"

namespace quarn {

/// Whether an inspection trip has taken place since the drive.
bool isTripLocked(const V2Logbook& logbook, const V2LogbookEntry& entry);
/// Whether the driving school lets such drives be changed for now.
bool isReleased(const V2LogbookEditLockedEntries& release, DateTime now);

enum class Milestone { none, almostThere, finished, furtherHundred };

/// What a drive has reached that took the open list from the one total to the other.
Milestone milestoneBetween(double kilometersBefore, double kilometersAfter);
/// What the new `drive` has reached, by the open list's total as it shows it without and with the
/// drive; whether `logbook` holds the drive yet, or was loaded again since, does not matter.
Milestone milestoneOfNewDrive(const V2Logbook& logbook, const Ref<V2LogbookEntry>& drive,
                              DateTime now = DateTime::now());

/// As the stop button shows them: "12" or "12,3".
QString recordedKilometersText(double kilometers);
/// The places at the start, in the middle and at the end of a recording, as far as they are known.
QStringList placesAlong(const QList<LogbookWaypoint>& waypoints);

List<V2LogbookEntryDataPoint> toDataPoints(const QList<LogbookWaypoint>& waypoints);
QList<LogbookWaypoint> toWaypoints(const List<V2LogbookEntryDataPoint>& points);

} // namespace quarn
