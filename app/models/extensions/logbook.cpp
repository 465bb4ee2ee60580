/*
 * Groups a logbook's drives under inspection trips, adds up their kilometres and recognises a
 * drive that matches one being sent. recalculateLogbookKilometers sums the sections that
 * splitLogbookEntriesIntoLists makes, while kilometersSinceLastTrip adds up the drives after the
 * latest trip. Both measure a drive by totalKilometers. Drives are compared through identity,
 * which turns them into JSON bytes.
 */
#include "app/models/extensions/logbook.h"

#include "app/models/codec.h"
#include "app/models/records/logbook.h"

namespace quarn {

QList<SplitLogbookList>
V2LogbookExtension::splitLogbookEntriesIntoLists(const V2Logbook& logbook,
                                                 const List<V2LogbookEntry>& entries) {
    // Replaces a missing date, so that undated trips sort last and take the remaining drives
    // before the year 3000.
    const DateTime farFuture = DateTime::local(QDate(3000, 1, 1));
    const auto dateOf = [&](const auto& trip) { return trip->date.value_or(farFuture); };

    // Copies are sorted, so the logbook and the caller's list keep their order.
    auto trips = logbook.inspectionTrips.copy();
    std::ranges::stable_sort(trips, {}, dateOf);
    auto drives = entries.copy();
    std::ranges::stable_sort(drives, {}, &V2LogbookEntry::date);

    QList<SplitLogbookList> sections;
    // `next` moves on across the trips and never back, so no drive is taken twice; this needs both
    // lists sorted by date. With trips on the 10th and 20th and drives on the 5th, 12th and 25th,
    // the trips take the 5th and the 12th, and the 25th is left out.
    auto next = drives.begin();
    for (const auto& trip : trips) {
        List<V2LogbookEntry> taken;
        for (; next != drives.end() && (*next)->date < dateOf(trip); ++next)
            taken.append(*next);
        std::ranges::reverse(taken);
        if (!taken.isEmpty())
            sections.prepend({trip, taken});
    }
    return sections;
}

QByteArray LogbookEntryPutExtension::identity(const V2LogbookEntryPut& put) {
    constexpr qint64 kMinute = 60'000'000;
    V2LogbookEntryPut shown = put;
    const qint64 start = put.date.microsecondsSinceEpoch();
    // Cuts the start to the minute, 14:05:42 to 14:05:00, and keeps the UTC or local mark.
    shown.date = DateTime::fromMicroseconds(start - start % kMinute, put.date.isUtc());
    return encodeJson(shown);
}

bool LogbookEntryPutExtension::isShownBy(const V2LogbookEntry& drive,
                                         const V2LogbookEntryPut& put) {
    // Bytes are compared, so the date takes the mark of `put` first. A field added to
    // V2LogbookEntryPut has to be filled here as well, or a put that sets it will not match.
    const V2LogbookEntryPut given{.startKilometers = drive.startKilometers,
                                  .endKilometers = drive.endKilometers,
                                  .waypoints = drive.waypoints,
                                  .date =
                                      put.date.isUtc() ? drive.date.toUtc() : drive.date.toLocal(),
                                  .carID = drive.carID,
                                  .companionID = drive.companionID,
                                  .dataPoints = put.dataPoints,
                                  .weatherConditions = drive.weatherConditions,
                                  .roadConditions = drive.roadConditions,
                                  .invalid = drive.invalid,
                                  .invalidReason = drive.invalidReason};
    return identity(given) == identity(put);
}

void V2LogbookExtension::recalculateLogbookKilometers(V2Logbook& logbook) {
    // A trip whose drives are all invalid gets 0; one without drives has no section and keeps its
    // old total.
    for (const auto& [trip, entries] : splitLogbookEntriesIntoLists(logbook, logbook.entries)) {
        double kilometers = 0;
        for (const auto& entry : entries) {
            if (!entry->invalid)
                kilometers += LogbookEntryCalculations::totalKilometers(*entry);
        }
        trip->totalKilometers = kilometers;
    }
}

double LogbookEntryCalculations::totalKilometers(const V2LogbookEntry& entry) {
    if (!entry.startKilometers || !entry.endKilometers)
        return 0;
    return *entry.endKilometers - *entry.startKilometers;
}

Ref<V2LogbookInspectionTrip> LogbookCalcs::lastTripBeforeToday(const V2Logbook& logbook,
                                                               DateTime now) {
    Ref<V2LogbookInspectionTrip> last;
    for (const auto& trip : logbook.inspectionTrips) {
        // Undated trips are passed over, so a trip in `last` has a date, on which
        // kilometersSinceLastTrip relies.
        if (trip->date && *trip->date < now && (!last || *trip->date > *last->date))
            last = trip;
    }
    return last;
}

namespace {

double kilometersSinceLastTrip(const V2Logbook& logbook, DateTime now, bool withInvalid) {
    const auto lastTrip = LogbookCalcs::lastTripBeforeToday(logbook, now);
    double kilometers = 0;
    for (const auto& entry : logbook.entries) {
        // Without an earlier trip the date excludes no drive. A valid 30 km and an invalid 12 km
        // after it give 42 with `withInvalid` and 30 without.
        if ((!lastTrip || entry->date > *lastTrip->date) && (withInvalid || !entry->invalid))
            kilometers += LogbookEntryCalculations::totalKilometers(*entry);
    }
    return kilometers;
}

} // namespace

double LogbookCalcs::distanceInCurrentLogbook(const V2Logbook& logbook, DateTime now) {
    return kilometersSinceLastTrip(logbook, now, true);
}

double LogbookCalcs::openListKilometers(const V2Logbook& logbook, DateTime now) {
    return kilometersSinceLastTrip(logbook, now, false);
}

QString LogbookCarExtension::displayName(const V2LogbookCar& car) {
    // A name of blanks alone yields to the plate.
    return car.name && !car.name->trimmed().isEmpty() ? *car.name : car.licensePlate;
}

QString LogbookCompanionExtension::name(const V2LogbookCompanion& companion) {
    return companion.firstname + ' ' + companion.surname;
}

} // namespace quarn
