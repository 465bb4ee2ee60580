#pragma once

#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <QByteArray>
#include <QList>

namespace quarn {

/// A section of the logbook: an inspection trip and the drives that led up to it.
struct SplitLogbookList {
    Ref<V2LogbookInspectionTrip> inspectionTrip;
    /// Newest first; never empty.
    List<V2LogbookEntry> entries;
};

namespace V2LogbookExtension {

/// Gives each drive to the first trip after it; a trip without a date comes after all others. The
/// latest trip is listed first. Trips without drives and drives without a trip are left out.
QList<SplitLogbookList> splitLogbookEntriesIntoLists(const V2Logbook& logbook,
                                                     const List<V2LogbookEntry>& entries);

/// Sets the total of every trip that has drives to the distance of its valid ones.
void recalculateLogbookKilometers(V2Logbook& logbook);

} // namespace V2LogbookExtension

namespace LogbookEntryCalculations {

/// 0 unless the drive has both odometer readings.
double totalKilometers(const V2LogbookEntry& entry);

} // namespace LogbookEntryCalculations

namespace LogbookEntryPutExtension {

/// What tells one new drive from another: all that is sent of it, with its start to the minute
/// that the form shows. The same drive entered again a few seconds later gives the same bytes.
QByteArray identity(const V2LogbookEntryPut& put);
/// Whether `drive`, as the backend gives it, is what `put` sends, by `identity`. The backend
/// gives no points with a drive, so those of `put` count as given.
bool isShownBy(const V2LogbookEntry& drive, const V2LogbookEntryPut& put);

} // namespace LogbookEntryPutExtension

namespace LogbookCalcs {

/// The latest trip before `now`, or an empty Ref.
Ref<V2LogbookInspectionTrip> lastTripBeforeToday(const V2Logbook& logbook,
                                                 DateTime now = DateTime::now());

/// The kilometres driven since that trip, invalid drives included.
double distanceInCurrentLogbook(const V2Logbook& logbook, DateTime now = DateTime::now());
/// Those of the valid drives alone: what the list that is still open shows as its total, and what
/// the learner's milestones are reckoned by.
double openListKilometers(const V2Logbook& logbook, DateTime now = DateTime::now());

} // namespace LogbookCalcs

namespace LogbookCarExtension {

/// The car's name, or its plate when it has none.
QString displayName(const V2LogbookCar& car);

} // namespace LogbookCarExtension

namespace LogbookCompanionExtension {

QString name(const V2LogbookCompanion& companion);

} // namespace LogbookCompanionExtension

} // namespace quarn
