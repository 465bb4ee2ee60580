#include "tests/journeys/logbook/logbook_steps.h"

namespace quarn {
namespace {

constexpr char kUpdate[] = "PATCH v2/student/logbook/entry/{id}";

class SecondEnterJourney;

struct FailureByEnter {
    /// For the test's name.
    const char* name;
    const char* failure;
    /// Opens the form, up to the control that Enter then presses.
    void (*prepare)(SecondEnterJourney&);
    const char* control;
};

class SecondEnterJourney : public test::LogbookSteps<test::Journey>,
                           public testing::WithParamInterface<FailureByEnter> {
public:
    using Journey::app;
    using Journey::backend;
    using Journey::platform;
    using LogbookSteps::completeConditionsAndSign;
    using LogbookSteps::kInspectedDrive;
    using LogbookSteps::kLatestDrive;
    using LogbookSteps::openLogbook;
    using LogbookSteps::openNewDrive;
};

// Each failure that Enter brings on the logbook's forms stays through a second Enter a moment
// later, as from a key pressed twice, and goes with an Enter once it has been there a while.
TEST_P(SecondEnterJourney, AFailureThatEnterBroughtOutlastsASecondEnter) {
    const FailureByEnter& each = GetParam();
    each.prepare(*this);
    app.waitForAnswers();
    for (int tab = 0; tab < 80 && !app.focusedName().contains(each.control); ++tab)
        app.press(Qt::Key_Tab);
    ASSERT_TRUE(app.focusedName().contains(each.control)) << app.focusedName().toStdString();
    app.press(Qt::Key_Return).waitFor(each.failure);
    app.advance(100ms).press(Qt::Key_Return).settle();
    EXPECT_TRUE(app.sees(each.failure)) << "a second Enter dismissed it unread";
    app.advance(500ms).press(Qt::Key_Return).waitUntilGone(each.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Logbook, SecondEnterJourney,
    testing::Values(
        FailureByEnter{"MissingInput", "Eingaben fehlen oder sind unausreichend",
                       [](SecondEnterJourney& journey) { journey.openNewDrive(); }, "Erstellen"},
        FailureByEnter{"OverFiveHundredKilometres", "Keine Fahrten über 500km",
                       [](SecondEnterJourney& journey) {
                           journey.openNewDrive().enter("Distanz", "501").enter("Strecke", "Linz");
                           journey.app.press(Qt::Key_Return);
                           journey.completeConditionsAndSign();
                       },
                       "Erstellen"},
        FailureByEnter{"Locked", "Gesperrt",
                       [](SecondEnterJourney& journey) {
                           journey.backend.fail(kUpdate, 423);
                           journey.openLogbook().tap(SecondEnterJourney::kLatestDrive);
                           journey.app.waitForAnswers().tap("Nebel");
                       },
                       "Speichern"},
        FailureByEnter{
            "UsedCar", "Du kannst nicht mehr löschen",
            [](SecondEnterJourney& journey) {
                journey.openLogbook().tap("Fahrtenbuch Einstellungen").tap("VW Golf (G-417LM)");
            },
            "Löschen"},
        FailureByEnter{"RefusedPermission", "Standortberechtigung blockiert",
                       [](SecondEnterJourney& journey) {
                           journey.platform.positions.status = LocationPermission::notGranted;
                           journey.platform.positions.answer =
                               LocationPermission::permanentlyDenied;
                           journey.openNewDrive().tap("Aufzeichnung starten").waitFor("Verstanden");
                       },
                       "Verstanden"},
        FailureByEnter{"InspectedDrive", "Eintrag gesperrt",
                       [](SecondEnterJourney& journey) { journey.openLogbook(); },
                       SecondEnterJourney::kInspectedDrive}),
    [](const testing::TestParamInfo<FailureByEnter>& info) { return info.param.name; });

/// A form that Enter has saved and closed gives the focus back to the drive that opened it.
class EnterAfterSaveJourney : public test::LogbookSteps<test::Journey> {
protected:
    /// Opens the latest drive by keyboard, changes it and saves it with Enter.
    void saveByEnter() {
        openLogbook();
        for (int tab = 0; tab < 80 && !app.focusedName().contains(kLatestDrive); ++tab)
            app.press(Qt::Key_Tab);
        ASSERT_TRUE(app.focusedName().contains(kLatestDrive)) << app.focusedName().toStdString();
        app.press(Qt::Key_Return).waitFor(intl("Bearbeiten"));
        app.waitForAnswers().tap("Nebel");
        for (int tab = 0; tab < 80 && !app.focusedName().contains(intl("Speichern")); ++tab)
            app.press(Qt::Key_Tab);
        ASSERT_TRUE(app.focusedName().contains(intl("Speichern")));
        app.press(Qt::Key_Return);
        backend.await(kUpdate);
        app.waitForAnswers().waitUntilGone(intl("Bearbeiten"));
    }
};

// Enter pressed twice saves, and the second press, before the learner can see where the focus
// went, opens nothing; a later one acts on the drive that has the focus.
TEST_F(EnterAfterSaveJourney, ASecondEnterRightAfterTheFormClosesOpensNothing) {
    saveByEnter();
    EXPECT_TRUE(app.focusedName().contains(kLatestDrive)) << app.focusedName().toStdString();
    app.advance(300ms).press(Qt::Key_Return).settle();
    EXPECT_FALSE(app.sees(intl("Bearbeiten"))) << "the second Enter opened the drive again";
    app.advance(500ms).press(Qt::Key_Return).waitFor(intl("Bearbeiten"));
}

} // namespace
} // namespace quarn
