/*
 * Covers the learning goal: its weekdays, its share and its last day. Changes on the page are
 * saved by a PATCH, and two of the tests fail or hold that request to see what the next one
 * carries.
 */
#include "intl_extractor/intl_localizations.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

constexpr char kStudent[] = "GET v2/student";
constexpr char kSaveGoal[] = "PATCH v2/student/goal";

using GoalJourney = test::Journey;

TEST_F(GoalJourney, KeepsAChangeThatWasRefusedAndSendsItWithTheNext) {
    backend.fail(kSaveGoal, 400, 1);
    app.signIn().tap("Ziele").tap("Lernziel setzen").tap("Montag");
    backend.await(kSaveGoal);
    app.waitForAnswers();
    EXPECT_FALSE(app.sees("Montag")) << "the error dialog lies in front";
    app.press(Qt::Key_Escape).tap("Sonntag");
    // The refused tap stays in force on the page, so this save carries both changes: monday is
    // gone from the list and sunday is in it.
    EXPECT_EQ(backend.await(kSaveGoal).json("selected_notification_weekdays"),
              (QJsonArray{"wednesday", "friday", "sunday"}));
}

TEST_F(GoalJourney, NamesTheWeekdaysInTheLanguageOfTheLearner) {
    const struct {
        const char *language, *monday, *sunday, *wednesday;
    } languages[] = {
        {"en", "Monday", "Sunday", "W"},
        {"hr", "ponedjeljak", "nedjelja", "S"},
        {"sl", "ponedeljek", "nedelja", "S"},
    };
    for (const auto& [language, monday, sunday, wednesday] : languages) {
        SCOPED_TRACE(language);
        backend.ask("PATCH v2/student/language", QJsonObject{{"language_id", language}});
        // The language is set on the backend and again as the app starts, so that the labels
        // looked up below match those on the screen.
        app.onStarted = [language] { IntlLocalizations::setLocale(language); };
        app.restart().signIn().tap(intl("Ziele")).tap(intl("Lernziel setzen")).waitFor(sunday);
        EXPECT_FALSE(app.sees("Montag"));
        EXPECT_TRUE(app.sees(monday));
        EXPECT_TRUE(app.sees(wednesday)) << "the chip's letter";
    }
}

TEST_F(GoalJourney, TheShareMovesTheTextAtOnceAndStartsAtTheSchoolsMinimum) {
    // The goal reads 90%, below the school's 95%, and the text keeps that until the slider is
    // moved. Home then goes to 95%, the lowest share on offer, and End to 100%, which is sent as
    // 1.
    backend.set(kStudent, "driving_school/min_goal_percentage", 0.95);
    backend.hold(kSaveGoal);
    app.signIn().tap("Ziele").tap("Lernziel setzen").waitFor("90% zu erreichen");
    EXPECT_TRUE(app.sees("Bis wann möchtest du dein Ziel erreichen?"));
    app.tap("Prozent").press(Qt::Key_Home).waitFor("95% zu erreichen");
    app.press(Qt::Key_End).waitFor("100% zu erreichen");
    backend.await(kSaveGoal);
    backend.heal();
    EXPECT_EQ(backend.await(kSaveGoal).json("percentage"), 1);
}

TEST_F(GoalJourney, AGoalIsActiveUntilItsLocalDayBegins) {
    // In UTC this midnight still belongs to today.
    const QDate tomorrow = DateTime::now().localDate().addDays(1);
    // At two hours ahead of UTC, midnight on 2 May is written as 22:00 on 1 May. Taking the day
    // from that text would end the goal a day early.
    backend.set(kStudent, "goal/target_date",
                tomorrow.startOfDay().toUTC().toString(Qt::ISODateWithMs));
    app.signIn().tap("Ziele").waitFor("Du hast heute");
    app.quit();
    clock.advance(24h);
    app.signIn().tap("Ziele").waitFor("kein aktives Ziel");
}

} // namespace
} // namespace quarn
