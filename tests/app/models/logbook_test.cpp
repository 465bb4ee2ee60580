/*
 * Checks how drives are assigned to inspection trips and totalled, and how a drive being sent is
 * recognised again. The first tests share one fixture, whose logbook is built anew for each of
 * them, so they may change it freely. The later ones start from a matching pair, change one thing
 * per row and ask whether the two still count as the same drive.
 */
#include "app/models/codec.h"
#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

class LogbookHelpers : public testing::Test {
protected:
    /// Each section as its trip's designation and the ids of its drives.
    QString sections() const {
        QStringList texts;
        for (const auto& [trip, entries] :
             V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, logbook.entries)) {
            texts << trip->designation + ':';
            for (const auto& entry : entries)
                texts << entry->id;
        }
        return texts.join(' ');
    }

    // The trips are not in date order, and the drives probe one edge each: mar falls on a trip's
    // own day, apr is marked invalid, may lacks its end and feb its start.
    V2Logbook logbook{
        .inspectionTrips = decodeList<V2LogbookInspectionTrip>(R"([
            {"designation": "June", "date": "2024-06-01"},
            {"designation": "January", "date": "2024-01-01", "total_kilometers": 99},
            {"designation": "March", "date": "2024-03-01"}])"),
        .entries = decodeList<V2LogbookEntry>(R"([
            {"id": "jul", "date": "2024-07-02", "start_kilometers": 500, "end_kilometers": 540},
            {"id": "mar", "date": "2024-03-01", "start_kilometers": 100, "end_kilometers": 110},
            {"id": "apr", "date": "2024-04-05", "start_kilometers": 200, "end_kilometers": 225, "invalid": true},
            {"id": "may", "date": "2024-05-05", "start_kilometers": 300},
            {"id": "feb", "date": "2024-02-10", "end_kilometers": 100}])"),
    };
};

TEST_F(LogbookHelpers, ADriveBelongsToTheFirstTripAfterIt) {
    // A drive on the day of a trip belongs to the next one, so mar goes to June and not to March.
    // Trips and drives come latest first; January has no drives and jul lies after the last trip,
    // so neither shows.
    EXPECT_EQ(sections(), "June: may apr mar March: feb");
    // A trip without a date takes what comes after the dated ones, here jul.
    logbook.inspectionTrips.insert(0, V2LogbookInspectionTrip{.designation = "Open"});
    EXPECT_EQ(sections(), "Open: jul June: may apr mar March: feb");
    // Copies of a List share their elements, so a split that sorted the list it was handed would
    // reorder the logbook.
    EXPECT_EQ(logbook.entries.front()->id, "jul") << "the logbook's own order must stay";
}

TEST_F(LogbookHelpers, ATripTotalsItsValidDrivesWithBothReadings) {
    V2LogbookExtension::recalculateLogbookKilometers(logbook);
    // Only mar counts for June, 110 - 100 = 10: apr is invalid and may has no end.
    EXPECT_EQ(logbook.inspectionTrips[0]->totalKilometers, 10);
    // January has no drives, so its recorded total is left alone; March has one, but without a
    // start, and gets 0.
    EXPECT_EQ(logbook.inspectionTrips[1]->totalKilometers, 99);
    EXPECT_EQ(logbook.inspectionTrips[2]->totalKilometers, 0);
}

TEST_F(LogbookHelpers, TheCurrentDistanceCountsFromTheLastPastTrip) {
    const auto distanceOn = [&](QDate day) {
        return LogbookCalcs::distanceInCurrentLogbook(logbook, DateTime::local(day));
    };
    // No trip is past yet, so the drives with both readings count: jul, mar and apr, the last
    // although it is marked invalid.
    EXPECT_EQ(distanceOn({2023, 1, 1}), 40 + 10 + 25);
    // A trip on the same day is not yet past, so counting starts from 1 March, and mar, driven on
    // that very day, is left out.
    EXPECT_EQ(distanceOn({2024, 6, 1}), 40 + 25);
    EXPECT_EQ(distanceOn({2024, 6, 2}), 40);
}

TEST_F(LogbookHelpers, TheOpenListCountsOnlyItsValidDrivesAsItsTripsTotalDoes) {
    const DateTime now = DateTime::local({2024, 3, 2});
    // The two figures differ by the 25 km of apr, which is marked invalid.
    EXPECT_EQ(LogbookCalcs::openListKilometers(logbook, now), 40);
    EXPECT_EQ(LogbookCalcs::distanceInCurrentLogbook(logbook, now), 40 + 25);
}

TEST(NewDrive, IsTheSameDriveWhenEnteredAgainWithinTheMinuteItStarts) {
    using namespace std::chrono_literals;
    // The start lies on a full minute, so 59 s later is still the same minute, while one second
    // earlier is already the previous one.
    const DateTime start = *DateTime::tryParse(u"2025-03-12T09:30:00Z");
    const V2LogbookEntryPut first{
        .startKilometers = 100, .endKilometers = 110, .waypoints = {"Linz"}, .date = start};
    using Change = std::function<void(V2LogbookEntryPut&)>;
    const std::tuple<const char*, Change, bool> cases[] = {
        {"59 s later", [&](auto& put) { put.date = start + 59s; }, true},
        {"a minute later", [&](auto& put) { put.date = start + 60s; }, false},
        {"a second earlier", [&](auto& put) { put.date = start - 1s; }, false},
        {"another end", [](auto& put) { put.endKilometers = 111; }, false},
        {"another route", [](auto& put) { put.waypoints = {"Wels"}; }, false},
        {"recorded", [](auto& put) { put.dataPoints = {V2LogbookEntryDataPoint{}}; }, false},
    };
    for (const auto& [name, change, same] : cases) {
        V2LogbookEntryPut again = first;
        change(again);
        EXPECT_EQ(LogbookEntryPutExtension::identity(again) ==
                      LogbookEntryPutExtension::identity(first),
                  same)
            << name;
    }
}

TEST(NewDrive, IsShownByTheDriveThatTheBackendGivesForItWithoutItsPoints) {
    using namespace std::chrono_literals;
    // At 20 s past the minute, taking off 20 s stays within 09:30, and adding 40 s reaches 09:31.
    const DateTime start = *DateTime::tryParse(u"2025-03-12T09:30:20Z");
    const V2LogbookEntryPut sent{.startKilometers = 100,
                                 .endKilometers = 110,
                                 .waypoints = {"Linz"},
                                 .date = start,
                                 .carID = "car",
                                 .dataPoints = {V2LogbookEntryDataPoint{}},
                                 .roadConditions = {"dry"}};
    // The backend gives the start as it keeps it, in local time, and holds no points in the list.
    const V2LogbookEntry given{.id = "made",
                               .startKilometers = 100,
                               .endKilometers = 110,
                               .waypoints = {"Linz"},
                               .date = start.toLocal(),
                               .carID = "car",
                               .hasDataPoints = true,
                               .roadConditions = {"dry"}};
    using Change = std::function<void(V2LogbookEntry&)>;
    // The untouched drive matches although it has only the flag hasDataPoints where the sent one
    // carries the points.
    const std::tuple<const char*, Change, bool> cases[] = {
        {"as given", [](auto&) {}, true},
        {"to the minute", [&](auto& drive) { drive.date = start - 20s; }, true},
        {"another minute", [&](auto& drive) { drive.date = start + 40s; }, false},
        {"another end", [](auto& drive) { drive.endKilometers = 111; }, false},
        {"another car", [](auto& drive) { drive.carID = "other"; }, false},
        {"other roads", [](auto& drive) { drive.roadConditions = {"wet"}; }, false},
        {"marked invalid", [](auto& drive) { drive.invalid = true; }, false},
    };
    for (const auto& [name, change, shown] : cases) {
        V2LogbookEntry drive = given;
        change(drive);
        EXPECT_EQ(LogbookEntryPutExtension::isShownBy(drive, sent), shown) << name;
    }
}

} // namespace
} // namespace quarn
