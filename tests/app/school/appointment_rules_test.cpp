/*
 * Checks the rules that turn a student's education records into appointments and then into titles,
 * states, visible entries, monthly sections and colours. The fixture holds the student, the
 * records and a fixed moment; entries() parses them afresh on each call, so a test can change a
 * record and look again. Dates are built in Vienna time, and some tests switch the computer's zone
 * to prove that it has no influence. The other helpers work on the result of entries().
 */
#include "app/models/extensions/education.h"
#include "app/models/features.h"
#include "app/models/records/education.h"
#include "app/models/records/profile.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"
#include "app/screens/homepage/drivingschool_tab/appointments/appointment_sections.h"
#include "app/screens/homepage/drivingschool_tab/tabs/theoretical_tab.h"
#include "tests/support/profile.h"
#include "ui/theme/hct.h"
#include "ui/theme/theme.h"

#include <QLocale>

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;

DateTime march(int day, int hour = 0, int minute = 0) {
    return DateTime::vienna({2025, 3, day}, {hour, minute});
}

class AppointmentRules : public testing::Test {
protected:
    AppointmentRules() {
        // Without this feature the school shows no end times for courses, so removing it would
        // change the time texts.
        student->drivingSchool->features = {Features::courseLessonEndTime.path};
        education.curricula = {V2StudentEducationCurriculum{1, "B02", "Gefahrenlehre"},
                               V2StudentEducationCurriculum{2, "A01", "Kurs Verkehrszeichen"},
                               V2StudentEducationCurriculum{3, "C03", "Technik"}};
    }

    // Returns the stored lesson itself, so that a test can still alter it and see the change in
    // the next entries().
    V2StudentEducationCourseLesson& addCourse(const QString& type, DateTime start,
                                              QList<qint64> units = {}) {
        education.courseLessons.append(
            V2StudentEducationCourseLesson{.start = start, .type = type, .curriculaIDs = units});
        return *education.courseLessons.back();
    }
    // The white label is created on first use. Tests that leave scheme() alone therefore check the
    // colours of a school without one.
    V2WhiteLabelAppointmentsColorScheme& scheme() {
        if (!student->drivingSchool->whiteLabel)
            student->drivingSchool->whiteLabel =
                V2WhiteLabel{.appointmentsColorScheme = V2WhiteLabelAppointmentsColorScheme{}};
        return *student->drivingSchool->whiteLabel->appointmentsColorScheme;
    }
    Appointments entries() const { return parseAppointments(student, education, false, now); }
    AppointmentDisplayColors colorsOf(const Appointment& entry) const {
        return displayColors(entry, Theme{}, *student->drivingSchool);
    }
    // Names the entries by their day of the month, which works as long as a test gives each
    // appointment a day of its own.
    QList<int> visibleDays(bool showAll, bool suggest) const {
        QList<int> days;
        for (const Appointment& entry :
             applyCourseLessonVisibility(entries(), education, showAll, suggest, now))
            days.append(entry.start.toVienna().date().day());
        return days;
    }

    // All states are relative to this moment, Wednesday 12 March 2025 at 10:00 in Vienna.
    const DateTime now = march(12, 10);
    Ref<V2Student> student =
        V2Student{.drivingSchool = V2DrivingSchool{.learningAlgorithm = V2LearningAlgorithm{}}};
    V2StudentEducation education;
};

TEST_F(AppointmentRules, TitlesSayWhatKindOfAppointmentItIs) {
    for (const char* description : {"Fahrstunde Autobahn", "Nachtfahrt", "Autobahn"})
        education.drivingLessons.append(
            V2StudentEducationDrivingLesson{.description = description});
    // No unit and an unknown unit 99 both give the bare "Kurs". A single unit gives its
    // description, which is not wrapped if it already starts with "Kurs". Several units give their
    // abbreviations in sorted order, so units 1 and 2 become A01, B02.
    for (const QList<qint64>& units : {QList<qint64>{}, {99}, {1}, {2}, {1, 2}})
        addCourse("reserved", now, units);
    education.exams = {V2StudentExam{"Theorie", {"A", "B"}}, V2StudentExam{"Praxis"}};

    QStringList titles;
    for (const Appointment& entry : entries())
        titles.append(entry.title);
    EXPECT_THAT(titles, ElementsAre("Fahrstunde Autobahn", "Nachtfahrt", "Fahrlektion (Autobahn)",
                                    "Kurs", "Kurs", "Kurs (Gefahrenlehre)", "Kurs Verkehrszeichen",
                                    "Kurs (A01, B02)", "Prüfung Theorie (A, B)", "Prüfung Praxis"));
}

TEST_F(AppointmentRules, AUnitIsLedByItsAbbreviationOnlyOnce) {
    // An abbreviation is recognised at the start of the description even if it is spaced
    // differently, as with "G 1" and "G1". A code followed by a dash also counts as a lead, but
    // without the dash the abbreviation is put in front.
    const struct {
        const char *abbreviation, *description, *title;
    } cases[] = {
        {"G1", "Zeichen", "G1 Zeichen"},
        {"G 1", "G1 Zeichen", "G1 Zeichen"},
        {"X", "A01 - Einführung", "A01 - Einführung"},
        {"X", "A01 Einführung", "X A01 Einführung"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(
            V2StudentEducationCurriculumTitle::mappedTitle({1, row.abbreviation, row.description}),
            row.title);
}

TEST_F(AppointmentRules, AReservedLessonIsMissedFromMidnightInViennaWhereverTheComputerIs) {
    using enum AppointmentState;
    // The day decides, not the hour: 00:30 on the 12th is already past at 10:00 and still open.
    // Being done only counts once the start has passed, and only a reservation can be missed.
    const struct {
        const char* type;
        bool isDone;
        DateTime start;
        AppointmentState state;
    } cases[] = {
        {"reserved", false, march(11, 23, 30), missed}, {"reserved", false, march(12, 0, 30), open},
        {"reserved", true, march(11, 18), done},        {"reserved", true, march(13, 18), open},
        {"suggested", false, march(11, 18), open},      {"completed", false, march(11, 18), open},
    };
    // The zones would move the limit if local days were used. In Los Angeles 00:30 on the 12th is
    // still the 11th, and in Tokyo 23:30 on the 11th is already the 12th, the same day as now.
    for (const char* zone : {"Europe/Vienna", "America/Los_Angeles", "Asia/Tokyo"}) {
        test::setTimeZone(zone);
        for (const auto& row : cases) {
            addCourse(row.type, row.start).done = row.isDone;
            // Courses pile up over the loop, so the last entry is the one just added.
            EXPECT_EQ(entries().back().state, row.state) << zone << " row " << &row - cases;
            EXPECT_EQ(entries().back().missedLabel, row.state == missed ? "Verpasst" : "");
        }
    }
}

TEST_F(AppointmentRules, ACourseShowsItsEndOnlyIfItHasOneAndTheSchoolWantsIt) {
    V2StudentEducationCourseLesson& lesson = addCourse("reserved", march(13, 18));
    lesson.end = march(13, 19, 40);
    EXPECT_EQ(timeText(entries()[0]), "18:00–19:40 Uhr");
    // With no student there is no school to ask for the feature, so the end is left out.
    EXPECT_EQ(timeText(parseAppointments({}, education, false, now)[0]), "18:00 Uhr");
    // An end at midnight stands for a date without a time and is treated as no end.
    lesson.end = march(14);
    EXPECT_EQ(timeText(entries()[0]), "18:00 Uhr");
}

TEST_F(AppointmentRules, ATrainingHasTwoDeadlinesOfWhichOnlyTheFirstOpens) {
    // One record yields two entries. The beginning lies at midnight and shows no time, while the
    // end shows its 09:00.
    education.multiphaseTrainings = {
        V2StudentMultiphaseTraining{"B", "Perfektion", march(1), march(20, 9)}};
    const Appointments deadlines = entries();
    ASSERT_EQ(deadlines.size(), 2);
    EXPECT_EQ(timeText(deadlines[0]), "Frist Beginn");
    EXPECT_EQ(timeText(deadlines[1]), "Frist Ende 09:00 Uhr");
    // Only the first entry carries the training record, which is what can be opened.
    EXPECT_TRUE(deadlines[0].multiphaseTraining && !deadlines[1].multiphaseTraining);
    EXPECT_EQ(deadlines[0].state, AppointmentState::info);
}

TEST_F(AppointmentRules, EachUncoveredUnitGetsItsEarliestSuggestion) {
    addCourse("reserved", march(10, 18), {1}); // missed, and so covers nothing
    addCourse("reserved", march(14, 18), {3});
    // Unit 1 is uncovered, so the earlier of its two suggestions, the 13th, is shown and this one
    // is not. The 13th serves unit 2 as well and appears only once. Unit 3 is covered by the
    // reservation on the 14th, which hides the suggestion on the 15th.
    addCourse("suggested", march(20, 18), {1});
    addCourse("suggested", march(13, 18), {1, 2});
    addCourse("suggested", march(15, 18), {3});
    addCourse("cancelled", march(16, 18), {2});
    // The entries come out by date, although the 14th was added before the 13th.
    EXPECT_THAT(visibleDays(false, true), ElementsAre(10, 13, 14));
    EXPECT_THAT(visibleDays(false, false), ElementsAre(10, 14));
    // Showing all lifts every filter, so even the cancelled course is among the six.
    EXPECT_EQ(visibleDays(true, false).size(), 6);
}

TEST_F(AppointmentRules, OnlyAReservationThatHasNotEndedIsAnnounced) {
    addCourse("reserved", march(11, 18), {1}).end = march(11, 20);
    // This reservation lies ahead but has no end, and that alone keeps it from being announced.
    addCourse("reserved", march(13, 18), {1});
    addCourse("suggested", march(14, 18), {1}).end = march(14, 20);
    EXPECT_EQ(reservationText(education, 1, now), "");
    addCourse("reserved", march(17, 18), {1}).end = march(17, 20);
    EXPECT_EQ(reservationText(education, 1, now), "Reserviert am Mo. 17.03.2025 ab 18:00");
}

TEST_F(AppointmentRules, MonthsFollowViennaAndTodayAlwaysHasAnEntry) {
    test::setTimeZone("America/Los_Angeles");
    // In Los Angeles this is still 30 April, so the section title May shows that Vienna time is
    // used. April, having no entries, gets no section.
    addCourse("reserved", DateTime::vienna({2025, 5, 1}, {0, 30}));
    auto sections = groupAppointments(QLocale("en"), entries(), now);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].title, "March 2025");
    // Today has no appointment, so a placeholder stands in for it and creates the March section.
    EXPECT_EQ(sections[0].entries.at(0).type, AppointmentType::todayNothing);
    EXPECT_EQ(sections[1].title, "May 2025");

    // A course earlier today is enough to replace the placeholder, even though its start has
    // passed.
    addCourse("reserved", march(12, 8));
    sections = groupAppointments(QLocale("en"), entries(), now);
    EXPECT_EQ(sections[0].entries.size(), 1);
    EXPECT_EQ(sections[0].entries.at(0).type, AppointmentType::courseLesson);
}

TEST_F(AppointmentRules, WithoutAWhiteLabelTheStateGivesTheColour) {
    // The first lesson is over, and the second runs from 9 to 11 and so is under way at 10. The
    // courses that follow are one missed and one still to come, which makes four states and four
    // colours.
    education.drivingLessons = {
        V2StudentEducationDrivingLesson{.start = march(1), .end = march(1, 9)},
        V2StudentEducationDrivingLesson{.start = march(12, 9), .end = march(12, 11)}};
    addCourse("reserved", march(11, 18));
    addCourse("reserved", march(13, 18));
    QStringList backgrounds;
    for (const Appointment& entry : entries())
        backgrounds.append(colorsOf(entry).background.name());
    EXPECT_THAT(backgrounds, ElementsAre("#34c759", "#ff9500", "#ff3b30", "#ff6818"));
}

TEST_F(AppointmentRules, AWhiteLabelColoursByLessonOrByKind) {
    // A colour may be given with or without the leading #, and both forms are used here.
    scheme() = {.defaultCourseLessonColor = "#111111",
                .defaultTheoreticalExamColor = "222222",
                .defaultPracticalExamColor = "333333"};
    V2StudentEducationCourseLesson& lesson = addCourse("reserved", march(13, 18));
    lesson.backgroundColor = "#12ab34";
    lesson.foregroundColor = "#000080";
    // Only the German names select an exam colour. "theoretical" matches neither and falls back to
    // the default orange.
    for (const char* type : {"Theorie", "Praxis", "theoretical"})
        education.exams.append(V2StudentExam{.type = type, .start = march(20)});
    QStringList backgrounds;
    for (const Appointment& entry : entries())
        backgrounds.append(colorsOf(entry).background.name());
    // The lesson has its own colours, but they stay unused until the scheme asks for them.
    EXPECT_THAT(backgrounds, ElementsAre("#111111", "#222222", "#333333", "#ff6818"));

    scheme().useLessonSpecificColors = true;
    EXPECT_EQ(colorsOf(entries()[0]).background.name(), "#12ab34");
    EXPECT_EQ(colorsOf(entries()[0]).foreground.name(), "#000080");
    scheme().harmonizeColors = true;
    // Harmonising turns the hue by 15 degrees; the tolerance covers the rounding to whole colour
    // values.
    EXPECT_NEAR(std::abs(Hct::fromColor(colorsOf(entries()[0]).background).hue -
                         Hct::fromColor(QColor("#12ab34")).hue),
                15, 1);
    // Now the lesson is missed, and that state outranks the lesson's own colour. Marking it done
    // in turn replaces the missed red.
    lesson.start = march(1, 18);
    EXPECT_EQ(colorsOf(entries()[0]).background.name(), "#ff3b30");
    lesson.done = true;
    EXPECT_NEAR(colorsOf(entries()[0]).background.red(), 0xAD, 1);
}

TEST(AppointmentColors, TextIsWhiteWhereItReadsAndElseADarkShadeOfTheBackground) {
    // White reads at 4.54 : 1 on the grey, and at 2.1 : 1 on the school's default orange.
    const std::pair<QRgb, QRgb> cases[] = {{0xFFFFFFFF, 0xFF321B1B}, {0xFFFFEB3B, 0xFF453F08},
                                           {0xFF000000, 0xFFFFFFFF}, {0xFF767676, 0xFFFFFFFF},
                                           {0xFFFF9500, 0xFF452B08}, {0x00FFFFFF, 0xFF123456}};
    // The last background is fully transparent, so there is nothing to read against and the second
    // argument is returned unchanged.
    for (const auto& [background, text] : cases)
        EXPECT_EQ(foregroundFor(argb(background), argb(0xFF123456)).rgba(), text);
    EXPECT_EQ(textOnLevelColor(argb(0xFFFF9500)).rgba(), 0xFF452B08);
    EXPECT_EQ(textOnLevelColor(argb(0xFF1E7B34)).rgba(), kOnSchoolColor);
    // A light level colour must reach more than 4.5 : 1, the usual minimum for normal text.
    EXPECT_GT(contrastRatio(textOnLevelColor(argb(0xFFF4E28B)), argb(0xFFF4E28B)), 4.5);
}

} // namespace
} // namespace quarn
