/*
 * Builds small records, from JSON or in place, and compares the texts and feature switches derived
 * from them with fixed expectations. The table-driven tests stream the JSON into the failure
 * message, so a failing row names itself. Absent, empty and blank fields stand beside full ones,
 * because the helpers do not treat them alike.
 */
#include "app/models/codec.h"
#include "app/models/extensions/driving_school.h"
#include "app/models/extensions/logbook.h"
#include "app/models/extensions/student_name.h"
#include "app/models/features.h"
#include "app/models/records/logbook.h"
#include "app/models/records/profile.h"
#include "app/models/records/student_entities.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(DisplayNames, AnAddressLeavesOutWhatIsMissing) {
    // The house number needs a street before it: with number and postal code the result is "1010",
    // and with the number alone it is no text at all rather than an empty one.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {R"({"street":"Ring","apartment_number":"4","postal_code":"1010","city":"Wien"})",
         "Ring 4, 1010 Wien"},
        {R"({"street":"Ring","city":"Wien"})", "Ring, Wien"},
        {R"({"apartment_number":"4","postal_code":"1010"})", "1010"},
        {R"({"apartment_number":"4"})", std::nullopt},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(StudentName::address(*decodeRecord<entity::Student>(json)), expected) << json;
}

TEST(DisplayNames, ABlankNameGivesWayAndAnyOtherStaysUntrimmed) {
    const auto schoolName = [](const QString& inApp) {
        return V2DrivingSchoolExtension::displayName(
            {.name = "Own", .whiteLabel = V2WhiteLabel{.nameInApp = inApp}});
    };
    // Two blanks count as no name, yet the blanks around "Brand" come back: the check for
    // blankness must not trim the result.
    EXPECT_EQ(schoolName("  "), "Own");
    EXPECT_EQ(schoolName(" Brand "), " Brand ");
    EXPECT_EQ(LogbookCarExtension::displayName({.name = " ", .licensePlate = "W-1"}), "W-1");
    EXPECT_EQ(LogbookCarExtension::displayName({.name = " Golf", .licensePlate = "W-1"}), " Golf");
}

TEST(DisplayNames, APersonKeepsTheBlankBetweenTheNamesAndACarFallsBackToItsPlate) {
    const std::pair<const char*, const char*> people[] = {
        {R"({"firstname":"Mia","surname":"Berger"})", "Mia Berger"},
        {R"({"firstname":"Mia"})", "Mia "},
        {R"({"surname":"Berger"})", " Berger"},
        {"{}", " "},
    };
    // Both record types read the same two keys, so one table holds both helpers to the same text.
    for (const auto& [json, expected] : people) {
        EXPECT_EQ(StudentName::name(*decodeRecord<entity::Student>(json)), expected) << json;
        EXPECT_EQ(LogbookCompanionExtension::name(*decodeRecord<V2LogbookCompanion>(json)),
                  expected)
            << json;
    }

    // In the raw string \t is still two characters; the JSON parser turns it into a tab, which
    // counts as blank too.
    const std::pair<const char*, const char*> cars[] = {
        {R"({"name":"Golf","license_plate":"W-1"})", "Golf"},
        {R"({"name":"","license_plate":"W-1"})", "W-1"},
        {R"({"name":"\t ","license_plate":"W-1"})", "W-1"},
        {R"({"license_plate":"W-1"})", "W-1"},
        {"{}", ""},
    };
    for (const auto& [json, expected] : cars)
        EXPECT_EQ(LogbookCarExtension::displayName(*decodeRecord<V2LogbookCar>(json)), expected)
            << json;
}

TEST(Features, AreOnOnlyForALearnerWhoseSchoolListsTheWholePath) {
    const auto student = makeRef(V2Student{
        .drivingSchool = V2DrivingSchool{
            .features = {"/logbook/advanced_companions", "/Logbook", "/question_view/hints",
                         "/driving_school_tab/employees/appointments"}}});
    EXPECT_TRUE(Features::logbookAdvancedCompanions.isEnabledFor(student));
    EXPECT_TRUE(Features::questionHints.isEnabledFor(student));
    // Neither the listed path below it nor "/Logbook" with its capital turns this on: a child does
    // not enable its parent, and case counts.
    EXPECT_FALSE(Features::logbook.isEnabledFor(student));
    EXPECT_FALSE(Features::employeeAppointments.isEnabledFor(student));
    EXPECT_FALSE(Features::questionHints.isEnabledFor({}));
}

} // namespace
} // namespace quarn
