/*
 * Checks the rules behind the logbook: how the kilometre fields complete one another, what a drive
 * draft reports and sends, how drives are filtered, locked and counted towards milestones, and how
 * places, mail links and the map behave. The Drives tests share a logbook and a clock that is set
 * by hand. Many expected texts are German, so a test that switches the language has to switch it
 * back at its end.
 */
#include "app/models/codec.h"
#include "app/models/records/logbook.h"
#include "app/screens/homepage/logbook_tab/drive/drive_draft.h"
#include "app/screens/homepage/logbook_tab/drive/drive_rules.h"
#include "app/screens/homepage/logbook_tab/drive/waypoints_form_field.h"
#include "app/screens/homepage/logbook_tab/list/logbook_filter.h"
#include "app/screens/homepage/logbook_tab/map/map_motion.h"
#include "app/screens/homepage/logbook_tab/map/map_screen.h"
#include "app/widgets/external_links.h"
#include "app/widgets/map/map_camera.h"
#include "core/manual_clock.h"
#include "intl_extractor/intl_localizations.h"

namespace quarn {
namespace {

using enum KilometerField;
using testing::ElementsAre;

DateTime march(int day) {
    return DateTime::local({2025, 3, day});
}

TEST(KilometerFields, TheFieldEditedLeastRecentlyGivesWay) {
    // The readings are filled in first, then the edits follow in order. The expected text joins
    // the three fields as start+distance=end.
    struct Case {
        std::optional<double> start, end;
        std::vector<std::pair<KilometerField, QString>> edits;
        QString expected;
    };
    // With 1000 and 1100 filled in, editing the end to 1150 and then the distance to 120 leaves
    // the start as the oldest, so it becomes 1030. A result that would be zero or negative is not
    // written: after 30 and 150, a start of 200 leaves all three as they are. Typed text stays as
    // typed, so "212.5" keeps its point beside a reckoned "112,5".
    const Case cases[] = {
        {12000, {}, {{end, "12045"}}, "12000+45=12045"},
        {12000, {}, {{distance, "45"}}, "12000+45=12045"},
        {{}, {}, {{distance, "45"}}, "+45="},
        {{}, {}, {{distance, "30"}, {start, "100"}}, "100+30=130"},
        {{}, {}, {{start, "100"}, {end, "212.5"}}, "100+112,5=212.5"},
        {{}, {}, {{start, "100"}, {end, "212,5"}}, "100+112,5=212,5"},
        {{}, {}, {{end, "212,5"}, {distance, "12,4"}}, "200,1+12,4=212,5"},
        {100.5, 212.75, {}, "100,5+112,25=212,75"},
        // What is reckoned keeps the decimals of its readings, and no more.
        {1000.5, {}, {{distance, "10"}}, "1000,5+10=1010,5"},
        {{}, {}, {{start, "0,1"}, {distance, "0,2"}}, "0,1+0,2=0,3"},
        {{}, {}, {{start, "100,25"}, {end, "100,75"}}, "100,25+0,5=100,75"},
        {85561.125, {}, {{end, "85600"}}, "85561,125+38,875=85600"},
        // An emptied field counts as 0.
        {{},
         {},
         {{start, "2"}, {distance, "125"}, {distance, "12"}, {distance, "1"}, {distance, ""}},
         "2+=2"},
        {2, 127, {{end, ""}}, "2+125="},
        {{}, {}, {{distance, "30"}, {end, "150"}}, "120+30=150"},
        {{}, {}, {{distance, "30"}, {end, "150"}, {start, "200"}}, "200+30=150"},
        {1000, 1100, {{end, "1150"}, {distance, "120"}}, "1030+120=1150"},
        {1000, 1100, {{start, "1040"}}, "1040+60=1100"},
        {1000, 1100, {{end, "1000"}}, "1000+100=1000"},
    };
    for (const Case& given : cases) {
        KilometerFields fields;
        fields.prefill(given.start, given.end);
        for (const auto& [field, text] : given.edits)
            fields.edit(field, text);
        EXPECT_EQ(fields.text(start) + '+' + fields.text(distance) + '=' + fields.text(end),
                  given.expected);
    }
}

TEST(KilometerFields, NameWhatIsWrong) {
    // A distance must be above 0 and below 1000, so 0,4 and 999,9 pass. An end equal to the start
    // passes too, but an end without any start gets the same message as one that is too small.
    const std::tuple<QString, KilometerField, QString, QString> cases[] = {
        {"", start, "", "Startkilometer angeben"},
        {"", start, "0", "Muss größer als 0 sein"},
        {"", distance, "0", "Zu kurze Strecke"},
        {"", distance, "999", ""},
        {"", distance, "1000", "Strecke zu lang"},
        {"", end, "50", "Muss größer sein als Startwert"},
        {"51", end, "50", "Muss größer sein als Startwert"},
        {"50", end, "50", ""},
        {"", start, "0,0", "Muss größer als 0 sein"},
        {"", distance, "0,4", ""},
        {"", distance, "999,9", ""},
        {"50,5", end, "50,4", "Muss größer sein als Startwert"},
        {"50.4", end, "50,5", ""},
    };
    for (const auto& [startText, field, text, error] : cases) {
        KilometerFields fields;
        fields.controller(start).setText(startText);
        // If the case is about the start field itself, this text replaces the one set just before.
        fields.controller(field).setText(text);
        EXPECT_EQ(fields.error(field), error) << text.toStdString();
    }
}

TEST(KilometerFields, ReadAReadingAsTheChosenLanguageWritesIt) {
    struct Case {
        const char* language;
        std::vector<std::pair<KilometerField, QString>> edits;
        QString expected;
        QString startError;
    };
    // In German a point before exactly three digits groups thousands, so "1.000" is 1000, while
    // "212.5" is read as 212,5. In English "85.561" is a fraction, but "1.000,5" is no number at
    // all. Reckoned values are written without grouping, as in "2000". When a typed text cannot be
    // read, the field that depended on it is emptied: after 100 and 150, the distance "5,0,"
    // clears the start.
    const Case cases[] = {
        {"de", {{start, "1.000"}, {distance, "1.000"}}, "1.000+1.000=2000", ""},
        {"de", {{start, "1.000"}, {distance, "10"}}, "1.000+10=1010", ""},
        {"de", {{start, "86.000"}, {distance, "10"}}, "86.000+10=86010", ""},
        {"de", {{start, "1.000,5"}, {end, "1.100"}}, "1.000,5+99,5=1.100", ""},
        {"de", {{start, "1.000,5"}, {distance, "10"}}, "1.000,5+10=1010,5", ""},
        {"de", {{start, "212.5"}, {distance, "10"}}, "212.5+10=222,5", ""},
        {"hr", {{start, "85.561"}, {distance, "12"}}, "85.561+12=85573", ""},
        {"sl", {{start, "85.561"}, {distance, "12"}}, "85.561+12=85573", ""},
        {"en", {{start, "1,000.5"}, {distance, "10"}}, "1,000.5+10=1010.5", ""},
        {"en", {{start, "1.000,5"}, {distance, "10"}}, "1.000,5+10=", "Not a valid number"},
        {"en", {{start, "85.561"}, {distance, "12"}}, "85.561+12=97.561", ""},
        {"en", {{start, "212,5"}, {distance, "10"}}, "212,5+10=222.5", ""},
        // Never another number: the field says that it reads as none, and nothing follows from it.
        {"de", {{start, "1,000.5"}, {distance, "10"}}, "1,000.5+10=", "Keine gültige Zahl"},
        {"en", {{start, "1.000,5"}, {distance, "10"}}, "1.000,5+10=", "Not a valid number"},
        {"de", {{distance, "10"}, {start, "1.0000"}}, "1.0000+10=", "Keine gültige Zahl"},
        // What was reckoned from a reading goes while it reads as none, and comes back with it.
        {"de",
         {{distance, "10"}, {start, "1"}, {start, "1,000.5"}},
         "1,000.5+10=",
         "Keine gültige Zahl"},
        {"de",
         {{distance, "10"}, {start, "1.000"}, {start, "1.0000"}},
         "1.0000+10=",
         "Keine gültige Zahl"},
        {"de", {{distance, "10"}, {start, "1.0000"}, {start, "1.000"}}, "1.000+10=1010", ""},
        {"de",
         {{start, "100"}, {distance, "10"}, {start, "1,000.5"}},
         "1,000.5+10=",
         "Keine gültige Zahl"},
        {"de",
         {{start, "100"}, {end, "150"}, {distance, "5,0,"}},
         "+5,0,=150",
         "Startkilometer angeben"},
        {"de",
         {{start, "100"}, {distance, "10"}, {end, "1,5,"}},
         "+10=1,5,",
         "Startkilometer angeben"},
    };
    for (const Case& given : cases) {
        // The language applies to the whole program, so it is set before the fields read or write
        // any text.
        IntlLocalizations::setLocale(given.language);
        KilometerFields fields;
        for (const auto& [field, text] : given.edits)
            fields.edit(field, text);
        EXPECT_EQ(fields.text(start) + '+' + fields.text(distance) + '=' + fields.text(end),
                  given.expected)
            << given.language;
        // When a start is missing the message asks for it, and when there is text that reads as no
        // number the message says so. The two cases must not be mixed up.
        EXPECT_EQ(fields.error(start), given.startError)
            << given.language << ' ' << given.expected.toStdString();
    }
    // Later tests compare German messages and decimal commas, so the language must not stay on the
    // last case.
    IntlLocalizations::setLocale("de");
}

TEST(KilometerFields, FillInAStoredReadingAsTheChosenLanguageWritesIt) {
    for (const auto& [language, written, difference] :
         {std::tuple{"de", "85561,125", "38,875"}, {"en", "85561.125", "38.875"}}) {
        IntlLocalizations::setLocale(language);
        KilometerFields fields;
        // Three decimals are the delicate case, since a point before three digits can also group
        // thousands. The text has to use the language's own decimal mark to be read back as
        // 85561.125 below.
        fields.prefill(85561.125, 85600);
        EXPECT_EQ(fields.text(start), written);
        EXPECT_EQ(fields.value(start), 85561.125) << language;
        EXPECT_EQ(fields.text(distance), difference);
    }
    IntlLocalizations::setLocale("de");
}

class Drives : public testing::Test {
protected:
    // Adds a drive of 10 kilometres that ends at the given reading and has no errors of its own if
    // its day is not in the future. The id is the day, and the companion is named after the car.
    // The returned reference is the record in the logbook, so a test can still change it there.
    Ref<V2LogbookEntry> add(int day, const QString& car, double reading, bool isSigned = true) {
        logbook.entries.append(makeRef(
            V2LogbookEntry{.id = QString::number(day),
                           .startKilometers = reading - 10,
                           .endKilometers = reading,
                           .waypoints = {"Graz"},
                           .date = march(day),
                           .carID = car,
                           .companionID = "with " + car,
                           .weatherConditions = {"sun"},
                           .roadConditions = {"dry"},
                           .signatureStudent = makeRef(V2Image{}),
                           .signatureCompanion = isSigned ? makeRef(V2Image{}) : Ref<V2Image>()}));
        return logbook.entries.back();
    }

    // No call receives this clock. It sets the time by being alive, and to the drafts the 2nd is
    // past while the 13th is still to come.
    ManualClock clock;
    V2Logbook logbook;
};

TEST_F(Drives, ANewOneGoesOnFromTheLatest) {
    // The latest drive stands neither first nor last in the list, so it has to be found by its
    // date. The new draft takes over its car and companion, and its end reading 300 as the start.
    add(2, "a", 100);
    add(9, "a", 300);
    add(5, "b", 900);
    const DriveDraft draft(logbook, {});
    EXPECT_EQ(draft.carID, "a");
    EXPECT_EQ(draft.companionID, "with a");
    EXPECT_EQ(draft.kilometers.text(start), "300");
}

TEST_F(Drives, SendTheReadingsWithTheirFractions) {
    // The stored drive runs from 202.5 to 212.5. The new end makes the distance 18,2, and the JSON
    // must show 220.7 without stray digits from the floating-point value.
    DriveDraft draft(logbook, add(2, "a", 212.5));
    EXPECT_EQ(draft.kilometers.text(start), "202,5");
    draft.editKilometers(end, "220,7");
    EXPECT_EQ(draft.kilometers.text(distance), "18,2");
    const V2LogbookEntryPut put = draft.toPut({});
    EXPECT_EQ(put.startKilometers, 202.5);
    EXPECT_EQ(put.endKilometers, 220.7);
    EXPECT_THAT(encodeJson(put).toStdString(),
                testing::HasSubstr(R"("start_kilometers":202.5,"end_kilometers":220.7)"));
}

TEST_F(Drives, OnlyAStoredOneLosesTheCompanionsSignatureWithItsKilometres) {
    // The first draft edits a stored drive, the second begins a new one. The stored drive is added
    // while the first is built, so the new draft starts from its reading 100.
    DriveDraft stored(logbook, add(2, "a", 100));
    DriveDraft fresh(logbook, {});
    for (DriveDraft* draft : {&stored, &fresh}) {
        // The signature is drawn before the kilometres change, so the edit has something to
        // remove. The stored drive then loses both the drawn and the saved signature of the
        // companion, while the student's stays.
        draft->companionSignature.drawn = "ink";
        draft->editKilometers(end, "120");
    }
    EXPECT_THAT(stored.errors(), ElementsAre("Unterschrift fehlt"));
    EXPECT_TRUE(stored.studentSignature.stored);
    EXPECT_TRUE(fresh.companionSignature.drawn);
}

TEST_F(Drives, AnotherCompanionSignsAnew) {
    DriveDraft stored(logbook, add(2, "a", 100));
    DriveDraft fresh(logbook, {});
    for (DriveDraft* draft : {&stored, &fresh}) {
        draft->companionSignature.drawn = "ink";
        // Both drafts already have this companion, so choosing the same one again must change
        // nothing.
        draft->editCompanion("with a");
    }
    EXPECT_TRUE(stored.companionSignature.stored) << "the same companion keeps the signature";
    EXPECT_TRUE(fresh.companionSignature.drawn);

    // A real change of companion removes the signature from the new draft as well, unlike a change
    // of kilometres.
    for (DriveDraft* draft : {&stored, &fresh})
        draft->editCompanion("with b");
    EXPECT_THAT(stored.errors(), ElementsAre("Unterschrift fehlt"));
    // Only this one field is asked, because a new draft may report other errors that do not matter
    // here.
    EXPECT_EQ(fresh.companionSignature.error(), "Unterschrift fehlt");
    EXPECT_EQ(fresh.companionID, "with b");
    EXPECT_TRUE(stored.studentSignature.stored);
}

TEST_F(Drives, ErrorsAreListedInTheOrderOfTheForm) {
    DriveDraft draft(logbook, add(13, "a", 100));
    draft.route.clear();
    // An error may have an empty message and still keeps its place between the others.
    EXPECT_THAT(draft.errors(),
                ElementsAre("Soll nicht in der Zukunft sein", "", "Gib mindestens einen Ort an"));
}

TEST_F(Drives, FiltersCombineAndSortNewestFirst) {
    add(2, "a", 100, false);
    add(9, "a", 300);
    // The drive loses its car but keeps its companion, so filtering by companion still finds it
    // and filtering by car does not.
    add(5, "b", 900, false)->carID.reset();
    const auto carA = makeRef(V2LogbookCar{.id = "a"});
    const auto companionB = makeRef(V2LogbookCompanion{.id = "with b"});
    // The first value of a filter restricts the list to drives without the companion's signature.
    // Each id is a single digit, so the joined text shows both choice and order: "952" is the 9th,
    // 5th and 2nd.
    const std::pair<LogbookFilter, QString> cases[] = {{{}, "952"},
                                                       {{true}, "52"},
                                                       {{false, carA}, "92"},
                                                       {{true, carA}, "2"},
                                                       {{false, {}, companionB}, "5"},
                                                       {{false, carA, companionB}, ""}};
    for (const auto& [filter, expected] : cases) {
        QString ids;
        for (const auto& entry : filter.apply(logbook.entries))
            ids += entry->id;
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(Drives, AreLockedByALaterTripUnlessReleased) {
    // The trip on the 5th locks the drive of the 4th but not the one with the same date. The trip
    // without a date locks nothing.
    logbook.inspectionTrips = {makeRef(V2LogbookInspectionTrip{.date = march(5)}),
                               makeRef(V2LogbookInspectionTrip{})};
    EXPECT_TRUE(isTripLocked(logbook, *add(4, "a", 100)));
    EXPECT_FALSE(isTripLocked(logbook, *add(5, "a", 200)));
    // A release without a date has no end. One with a date holds only before that moment, so on
    // the 9th a release until the 9th is over, and a date alone does not release anything.
    EXPECT_TRUE(isReleased({true, {}}, march(9)));
    EXPECT_TRUE(isReleased({true, march(10)}, march(9)));
    EXPECT_FALSE(isReleased({true, march(9)}, march(9)));
    EXPECT_FALSE(isReleased({false, march(10)}, march(9)));
}

TEST(Milestones, AreReachedOnce) {
    using enum Milestone;
    // The marks are 900, 1000 and each further hundred. A mark counts when the total reaches it
    // exactly, and not again when the total starts on it. If several are passed at once the last
    // decides, so 880 to 1000 is finished and not almostThere.
    const std::tuple<double, double, Milestone> cases[] = {
        {800, 899, none},      {880, 900, almostThere}, {900, 999, none},
        {880, 1000, finished}, {1000, 1090, none},      {1090, 1100, furtherHundred}};
    for (const auto& [before, after, expected] : cases)
        EXPECT_EQ(milestoneBetween(before, after), expected) << before << " to " << after;
}

TEST_F(Drives, ReachMilestonesByTheTotalThatTheOpenListShowsWhetherTheStoreHoldsThemYetOrNot) {
    using enum Milestone;
    const auto drive = [](const QString& id, double kilometers, bool invalid = false) {
        return makeRef(V2LogbookEntry{.id = id,
                                      .startKilometers = 10'000,
                                      .endKilometers = 10'000 + kilometers,
                                      .date = march(1),
                                      .invalid = invalid});
    };
    // The list before, and the new drive's kilometres.
    const std::tuple<double, double, Milestone> cases[] = {
        {880, 30, almostThere},     {950, 70, finished},         {1020, 70, none},
        {1090, 40, furtherHundred}, {1130, 200, furtherHundred}, {685, 400, finished},
        {1085, 50, furtherHundred}, {1135, 70, furtherHundred},  {1205, 85, none},
        {1290, 50, furtherHundred}, {899.5, 0.5, almostThere},   {999.9, 0.1, finished},
    };
    for (const auto& [before, kilometers, expected] : cases) {
        // A drive entered twice counts for nothing in the list's total, nor here.
        logbook.entries = {drive("earlier", before), drive("twice", 38, true)};
        const Ref<V2LogbookEntry> saved = drive("new", kilometers);
        EXPECT_EQ(milestoneOfNewDrive(logbook, saved, march(2)), expected)
            << before << " + " << kilometers;
        // Now the logbook already holds the new drive. Counting it again would turn 950 and 70
        // into a step from 1020 to 1090, and the milestone at 1000 would be lost.
        logbook.entries.append(saved);
        EXPECT_EQ(milestoneOfNewDrive(logbook, saved, march(2)), expected)
            << before << " + " << kilometers << ", held";
    }
}

TEST(Recording, IsToldInKilometresAndPlaces) {
    // One decimal is shown, and a decimal that rounds to zero is dropped, so 10.04 reads "10".
    EXPECT_EQ(recordedKilometersText(12.34), "12,3");
    EXPECT_EQ(recordedKilometersText(10.04), "10");
    const LogbookWaypoint graz{.position = {47.067, 15.45}};
    const LogbookWaypoint leoben{.position = {47.3765, 15.0914}};
    const LogbookWaypoint atSea{.position = {44, 14}};
    // A place passed several times is named once, in the order of the first visit. A point with no
    // known place near it adds nothing.
    EXPECT_THAT(placesAlong({graz, leoben, leoben, graz, leoben, graz, leoben}),
                ElementsAre("Graz", "Leoben"));
    EXPECT_THAT(placesAlong({atSea}), testing::IsEmpty());
}

/// A drive of points 1, 2, … on a meridian; a negative number begins a segment.
QList<LogbookWaypoint> drive(std::initializer_list<int> points) {
    // The sign only marks the beginning of a segment: -5 and 5 both lie at latitude 47.05.
    QList<LogbookWaypoint> waypoints;
    for (const int point : points)
        waypoints.append({.start = point < 0, .position = {47.0 + std::abs(point) * 0.01, 15}});
    return waypoints;
}

// Reduces map lines to colour name and points, so that two results can be compared with a plain
// EXPECT_EQ.
std::vector<std::pair<QString, QList<LatLng>>> shapes(const std::vector<MapLine>& lines) {
    std::vector<std::pair<QString, QList<LatLng>>> shapes;
    for (const MapLine& line : lines)
        shapes.emplace_back(line.color.name(), line.points);
    return shapes;
}

TEST(RouteLines, ReadOnlyTheNewPointsOfAGrowingDriveYetFollowAnyOther) {
    // The steps let a drive grow, open a new segment, change colour, and give way to a different
    // one. From {-8, 9, 10} to {-11, 9, 10} the number of points stays the same and only the first
    // point and the recording differ, so the count alone cannot tell that the drive is another.
    const struct {
        QList<LogbookWaypoint> waypoints;
        QColor color = Qt::blue;
        int recording = 1;
    } steps[]{
        {drive({-1, 2, 3})},
        {drive({-1, 2, 3, 4})},
        {drive({-1, 2, 3, 4, -5, 6})},
        {drive({-1, 2, 3, 4, -5, 6, 7}), Qt::red},
        {drive({-8, 9}), Qt::red},
        {drive({-8, 9, 10}), Qt::red},
        {drive({-11, 9, 10}), Qt::red, 2},
        {drive({-11, 9, 10, 15}), Qt::red, 2},
        {{}, Qt::red, 3},
        {drive({-1}), Qt::red, 3},
    };
    // One object lives through all steps, because what it keeps from one step is what could spoil
    // the next. Each result must equal the lines that routeLines builds from the whole drive.
    RouteLines route;
    for (int index = 0; const auto& [waypoints, color, recording] : steps) {
        EXPECT_EQ(shapes(route.of(waypoints, color, recording)),
                  shapes(routeLines(waypoints, color)))
            << "step " << index;
        ++index;
    }
}

TEST(WaypointOptions, OfferTheTypedTextOnlyIfNoPlaceBeginsWithIt) {
    // Upper and lower case do not matter when places are matched. If none fits, the typed text is
    // offered in quotes with the first letter of each word raised and the others left alone, so
    // "bei oMa" becomes "Bei OMa".
    EXPECT_EQ(waypointOptions("gra").value(0), "Graz");
    EXPECT_EQ(waypointOptions("bei oMa").value(0), "\"Bei OMa\"");
    EXPECT_THAT(waypointOptions(""), testing::IsEmpty());
}

TEST(MailLink, KeepsEachValueInItsField) {
    // The question mark and equals sign in the address are encoded, so "cc=x" stays part of the
    // address and cannot become a field of its own. The ampersand in the subject is encoded for
    // the same reason, and "ä" appears as its two UTF-8 bytes.
    EXPECT_EQ(mailLink("a@b.at?cc=x", "1 & 2", "ä=\n"),
              "mailto:a@b.at%3Fcc%3Dx?subject=1%20%26%202&body=%C3%A4%3D%0A");
}

TEST(SmoothTracking, GlidesForAsLongAsTheLastFixTookAndJumpsFar) {
    // The clock is not passed to the motion, but advancing it moves the motion's time.
    ManualClock clock;
    SmoothTracking motion;
    SmoothData car{{47, 15}, 350};
    // There is no earlier position to glide from, so the first fix is shown at once.
    motion.follow(car);
    EXPECT_EQ(motion.shown(), car);
    for (const auto [pause, duration] :
         {std::pair(300ms, 500ms), {2800ms, 2500ms}, {4000ms, 1000ms}}) {
        clock.advance(pause);
        car.position.latitude += 1e-4;
        motion.follow(car);
        EXPECT_EQ(motion.remaining(), duration);
    }
    // This second lets the last glide end, and it is also the pause that gives the next one its
    // length.
    clock.advance(1s);
    motion.follow({car.position, 10});
    clock.advance(250ms);
    // The bearing turns the short way through north, 20 degrees from 350 to 10. After 250 ms of
    // 1000 a quarter is done, which is 355 and not a value near 265.
    EXPECT_DOUBLE_EQ(motion.shown().bearing, 355);
}

TEST(MapCameraTransition, EndsWithTheDirectionOfTravelPointingUp) {
    const LatLng here{47, 15};
    const LatLng ahead{47.0002, 15.0005};
    // Progress 1 is the end of the transition, so zoom and rotation have their final values.
    const auto end = MapCameraTransition::at(1, true, calculateBearing(here, ahead));
    const QPointF shown =
        MapCamera{here, end.zoom, end.rotation}.toView({0, 0}).map(toMercator(ahead));
    EXPECT_NEAR(shown.x(), 0, 0.1);
    EXPECT_LT(shown.y(), -100);
}

} // namespace
} // namespace quarn
