/*
 * Checks how records from the server become calendar entries, attendee titles and education steps,
 * and how a few times and map points are corrected. Most tests write the record as short JSON,
 * decode it with the app's own codec and pass it to the function under test, so missing and null
 * fields take the same way as in a real answer. The fixture supplies a clock that moves only when
 * a test advances it, which the rules that depend on the present need.
 */
#include "app/models/codec.h"
#include "app/models/records/entities.h"
#include "app/screens/homepage/drivingschool_tab/calendar/attendance.h"
#include "app/screens/homepage/drivingschool_tab/calendar/lesson_page.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_appointment.h"
#include "app/screens/homepage/drivingschool_tab/calendar/quarn_calendar.h"
#include "app/screens/homepage/drivingschool_tab/calendar/training_topics.h"
#include "app/screens/homepage/drivingschool_tab/teacher/education_steps.h"
#include "core/manual_clock.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

constexpr QRgb kGreen = 0xFF34C759, kOrange = 0xFFFF9500, kRed = 0xFFFF3B30;

/// From JSON with single quotes.
template <class Record>
Ref<Record> record(QByteArray json) {
    // Every single quote is replaced, so a value in the JSON cannot contain an apostrophe.
    return decodeRecord<Record>(json.replace('\'', '"'));
}

class StaffRules : public testing::Test {
protected:
    // It stands at 10:00 on 12 March 2025 until advanced. Functions that take no clock, such as
    // nowTwoHoursAgo(), follow it too.
    ManualClock clock;
};

TEST_F(StaffRules, ADrivingLessonIsNamedByItsTypesAndLearners) {
    // Null learners give no subtitle at all, while an empty list gives an empty one. A designation
    // of blanks counts as none, so the general title stays. In the last case each learner gets a
    // line, with the path's name before the lesson numbers if there is one.
    const std::tuple<QByteArray, QString, std::optional<QString>> cases[] = {
        {"null", "Fahrstunde", std::nullopt},
        {"[]", "Fahrstunde", ""},
        {"[{'edges':{'driving_lesson_types':[{'designation':' '}]}}]", "Fahrstunde", ""},
        {"[{'numbers':[7,8],'edges':{'student':{'firstname':'A','surname':'B'},"
         "'education_path':{'display_name':'L17'},"
         "'driving_lesson_types':[{'designation':'Stadt'},{'designation':'Nacht'}]}},"
         "{'numbers':[1],'edges':{'student':{'firstname':'C','surname':'D'}}}]",
         "Stadt, Nacht", "A B (L17 7, 8)\nC D (1)"},
    };
    for (const auto& [learners, title, subtitle] : cases) {
        const auto entry =
            mapDrivingLessons({record<entity::DrivingLesson>(
                                  "{'edges':{'driving_lesson_students':" + learners + "}}")})
                .at(0);
        EXPECT_EQ(entry.eventName, title);
        EXPECT_EQ(entry.subtitle, subtitle);
    }
}

TEST_F(StaffRules, AnExamIsNamedByItsGermanType) {
    // The English designation comes first, so the language and not the position decides. The
    // ending is added to the German word: "Theoretisch" becomes "Theoretische Prüfung".
    const auto entries = mapExamLists(
        {record<entity::ExamList>("{'edges':{'exam_list_type':{'edges':{'designations':["
                                  "{'language_id':'en','value':'Theory'},"
                                  "{'language_id':'de','value':'Theoretisch'}]}}}}"),
         record<entity::ExamList>("{}")});
    EXPECT_EQ(entries[0].eventName, "Theoretische Prüfung");
    EXPECT_EQ(entries[1].eventName, "Prüfung");
}

TEST_F(StaffRules, ACourseLessonThatIsOverShowsItsFirstLearnersPresence) {
    // A lesson that ends at this very moment is not over yet and stays orange. One minute later
    // the first learner alone decides, whatever the second one's presence, and a lesson without
    // learners counts as absent.
    const std::tuple<Milliseconds, QByteArray, QRgb> cases[] = {
        {0min, "[{'present':false}]", kOrange},
        {1min, "[{'present':true},{'present':false}]", kGreen},
        {1min, "[{'present':false},{'present':true}]", kRed},
        {1min, "null", kRed},
    };
    for (const auto& [over, learners, color] : cases) {
        const auto lesson =
            record<entity::CourseLesson>("{'edges':{'course_lesson_students':" + learners + "}}");
        // The times are set after decoding because they depend on the test's clock.
        lesson->start = clock.now() - 1h;
        lesson->end = clock.now() - over;
        EXPECT_EQ(mapCourseLessons({lesson}).at(0).background.rgba(), color);
    }
}

TEST_F(StaffRules, ALessonEndsWithinADayButATimeEntryKeepsItsEnd) {
    // Whole days are dropped from the length and the rest is kept: 72 hours and 30 minutes leave
    // 30 minutes, so the end is 23:30. A lesson of 90 minutes may pass midnight unchanged, to
    // 00:30.
    const DateTime start = DateTime::utc({2025, 3, 12}, {23, 0});
    EXPECT_EQ(remapEndToStartDay(start, start + 90min), start + 90min);
    EXPECT_EQ(remapEndToStartDay(start, start + 72h + 30min), start + 30min);
    const auto entry = mapEmployeeTimeEntries(
                           {makeRef(entity::EmployeeTimeEntry{.start = start, .end = start + 72h})})
                           .at(0);
    EXPECT_EQ(entry.to, start + 72h);
    EXPECT_EQ(entry.eventName, "Zeiteintrag");
}

TEST_F(StaffRules, TheCalendarStartsTwoHoursBackOnTheSameDay) {
    EXPECT_EQ(nowTwoHoursAgo(), QDateTime({2025, 3, 12}, {8, 0}));
    // It is now 01:15 on 13 March. Two hours back would be 23:15 on the day before, so the result
    // stops at midnight.
    clock.advance(15h + 15min);
    EXPECT_EQ(nowTwoHoursAgo(), QDateTime({2025, 3, 13}, {0, 0}));
}

TEST_F(StaffRules, AMapLinkStaysOnTheGlobe) {
    // Latitude is cut off at the poles, while longitude wraps around: 190 - 360 is -170, and 540 -
    // 720 is -180. Since 180 and -180 are the same meridian, it is written as -180 both times.
    const std::tuple<double, double, double, double> cases[] = {
        {95, 190, 90, -170},  {-91, -190, -90, 170}, {47, 180, 47, -180},
        {47, -180, 47, -180}, {47, 540, 47, -180},   {47.07, 15.44, 47.07, 15.44},
    };
    for (const auto& [latitude, longitude, onMapLatitude, onMapLongitude] : cases) {
        const LatLng point = onTheGlobe(latitude, longitude);
        EXPECT_EQ(point.latitude, onMapLatitude);
        EXPECT_EQ(point.longitude, onMapLongitude);
    }
}

// A capital M has a lower code than a small m, so "Maier" stands before "müller". A participation
// without a student keeps its place in the list with an empty title. The birthday matches by day
// and month, as the years 2007 and 2025 differ.
TEST_F(StaffRules, AttendeesStandByCharacterCodeAndGetACakeOnTheirBirthday) {
    const auto lesson = record<entity::CourseLesson>(
        "{'edges':{'course_lesson_students':[{'edges':{'student':{'surname':'müller'}}},{},"
        "{'edges':{'student':{'firstname':'A','surname':'Maier','birthday':'2007-03-12T11:00:00Z'}}}]}}");
    QStringList titles;
    for (const auto& participation : participationsBySurname(*lesson))
        titles.append(attendeeTitle(*participation, {2025, 3, 12}).trimmed());
    EXPECT_EQ(titles, (QStringList{"A Maier 🎂", "", "müller"}));
}

TEST_F(StaffRules, ALessonFollowsTheEarliestDefinitionOfItsPath) {
    // The path is reached through what the learner has purchased, so path "a", which is not among
    // it, has no definition. Both definitions of "b" hold by now and the newer is listed first,
    // yet the older one is taken. On 1 January 2020, the date on which that one begins, there is
    // none yet.
    const auto details = record<entity::Student>(
        "{'edges':{'purchases':[{'edges':{'purchase_offerings':[{'edges':{'offering':{'edges':{"
        "'education_paths':[{'id':'b','edges':{'education_path_definitions':["
        "{'id':'new','valid_from':'2023-01-01','edges':{'education_path_steps':[]}},"
        "{'id':'old','valid_from':'2020-01-01','edges':{'education_path_steps':[]}}]}}]}}}}]}}]}}");
    EXPECT_EQ(getDrivingLessonEducationPathDefinition(*details, "b", clock.now())->id, "old");
    EXPECT_FALSE(getDrivingLessonEducationPathDefinition(*details, "a", clock.now()));
    EXPECT_FALSE(
        getDrivingLessonEducationPathDefinition(*details, "b", DateTime::local({2020, 1, 1})));
}

TEST_F(StaffRules, AStepWaitsForTheRequiredStepsOfItsDefinition) {
    // Step 2 also requires step 9, which this definition does not have, so only step 1 counts and
    // it is done. Step 3 waits because step 2 is available but not done.
    const List<entity::EducationPathStep> steps{
        record<entity::EducationPathStep>("{'number':1,'system_checked':true}"),
        record<entity::EducationPathStep>(
            "{'number':2,'edges':{'required_steps':[{'number':1},{'number':9}]}}"),
        record<entity::EducationPathStep>(
            "{'number':3,'edges':{'required_steps':[{'number':1},{'number':2}]}}")};
    EXPECT_EQ(stateOf(*steps[0], steps), StepState::done);
    EXPECT_EQ(stateOf(*steps[1], steps), StepState::available);
    EXPECT_EQ(stateOf(*steps[2], steps), StepState::waiting);
}

TEST_F(StaffRules, AStepSaysWhatItAsksFor) {
    // Lesson amounts are minutes shown as hours with one decimal at most: 100 / 60 gives 1,7 and
    // 120 / 60 gives 2. An age of zero shows a question mark. The type picks the field, so
    // "pre_exam" shows nothing although it has an amount.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"minimum_age", "'minimum_age_years':17", "17 Jahre"},
        {"minimum_age", "'minimum_age_years':1,'minimum_age_months':6", "1 Jahr 6 Monate"},
        {"minimum_age", "'minimum_age_years':0", "?"},
        {"course", "'course_lesson_amount':100", "1,7h"},
        {"course", "'course_lesson_amount':120", "2h"},
        {"pre_exam", "'course_lesson_amount':120", ""},
    };
    for (const auto& [type, fields, subtitle] : cases) {
        const QByteArray json =
            "{" + fields + ",'edges':{'education_path_step_type':{'type':'" + type + "'}}}";
        EXPECT_EQ(subtitleOf(*record<entity::EducationPathStep>(json)), subtitle);
    }
}

} // namespace

} // namespace quarn
