/*
 * Decides when a drive may still be edited, which kilometre milestone it reaches, and how
 * recordings turn into text, place names and stored points. The functions keep no state and work
 * only on what they are given, so the time that matters is passed in as `now`. For a milestone,
 * two versions of the logbook are totalled and the two totals are compared.
 */
#include "app/screens/homepage/logbook_tab/drive/drive_rules.h"

#include "app/models/extensions/logbook.h"
#include "core/format.h"

namespace quarn {
namespace {

QStringList uniqConsecutive(QStringList names) {
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

bool isTripLocked(const V2Logbook& logbook, const V2LogbookEntry& entry) {
    return std::ranges::any_of(logbook.inspectionTrips, [&entry](const auto& trip) {
        // A trip without a date locks nothing, and one at exactly the drive's date does not
        // either, as the comparison is strict.
        return trip->date && *trip->date > entry.date;
    });
}

bool isReleased(const V2LogbookEditLockedEntries& release, DateTime now) {
    // Without an end the release stays open; with one it is over as soon as `now` equals it.
    return release.allowed && (!release.until || *release.until > now);
}

Milestone milestoneBetween(double before, double after) {
    if (after < 1000)
        return after >= 900 && before < 900 ? Milestone::almostThere : Milestone::none;
    if (before < 1000)
        return Milestone::finished;
    // Integer division counts full hundreds: 1080 to 1110 goes from 10 to 11 and is a milestone,
    // 1110 to 1190 is not.
    return int(before / 100) < int(after / 100) ? Milestone::furtherHundred : Milestone::none;
}

Milestone milestoneOfNewDrive(const V2Logbook& logbook, const Ref<V2LogbookEntry>& drive,
                              DateTime now) {
    V2Logbook before = logbook;
    // Taking the drive out by id first means that `after` holds it exactly once, even if `logbook`
    // had it already.
    before.entries = logbook.entries.where(
        [&drive](const Ref<V2LogbookEntry>& entry) { return entry->id != drive->id; });
    V2Logbook after = before;
    after.entries = before.entries.copy();
    after.entries.append(drive);
    return milestoneBetween(LogbookCalcs::openListKilometers(before, now),
                            LogbookCalcs::openListKilometers(after, now));
}

QString recordedKilometersText(double kilometers) {
    return formatDecimal(kilometers, 1);
}

QStringList placesAlong(const QList<LogbookWaypoint>& waypoints) {
    if (waypoints.isEmpty())
        return {};
    QStringList names;
    for (const LogbookWaypoint& waypoint :
         {waypoints.front(), waypoints[waypoints.size() / 2], waypoints.back()}) {
        if (const QString name = waypoint.localizedName().value_or("").trimmed(); !name.isEmpty())
            names.append(name);
    }
    // A single waypoint is picked three times and yields one name, while a round trip from A over
    // B to A keeps all three.
    return uniqConsecutive(names);
}

List<V2LogbookEntryDataPoint> toDataPoints(const QList<LogbookWaypoint>& waypoints) {
    List<V2LogbookEntryDataPoint> points;
    for (const LogbookWaypoint& waypoint : waypoints) {
        points.append(makeRef(V2LogbookEntryDataPoint{.start = waypoint.start,
                                                      .latitude = waypoint.position.latitude,
                                                      .longitude = waypoint.position.longitude,
                                                      .accuracy = waypoint.accuracyMeters,
                                                      .timestamp = waypoint.time}));
    }
    return points;
}

QList<LogbookWaypoint> toWaypoints(const List<V2LogbookEntryDataPoint>& points) {
    QList<LogbookWaypoint> waypoints;
    // The accuracy is left empty, so points sent through both conversions lose it.
    for (const auto& point : points)
        waypoints.append({point->start, {point->latitude, point->longitude}, {}, point->timestamp});
    return waypoints;
}

} // namespace quarn
