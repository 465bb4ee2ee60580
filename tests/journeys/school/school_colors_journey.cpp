/*
 * Checks in each shade that the texts on the school's pages can be read against what lies behind
 * them. Each test signs in through openSchool(), brings a part of the pages into view by tabs and
 * scrolling, and hands the texts found there to the readability checks of the base class.
 */
#include "app/provider/homepage_screen.h"
#include "app/provider/stores.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_screen.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/readable.h"

namespace quarn {
namespace {

class SchoolTexts : public test::Readable<> {
protected:
    void openSchool() {
        // Selects the page through its provider instead of a tap, so that the tests start there
        // without depending on the navigation's controls.
        app.signIn().stores().get<HomePageProvider>().select("education");
        app.waitFor(intl("Keine Termine"));
    }
};

TEST_P(SchoolTexts, ReadOnTheCardsOfTheSchoolsColours) {
    openSchool();
    expectReadable({intl("Keine Termine"), "Fahrlektion (Autobahn)", "Kurs (Fahrtüchtigkeit)"});
    app.scrollTo("Fahrlektion (Einparken)");
    expectReadable({"Fahrlektion (Einparken)", "Kurs (Partner im Verkehr)", "Verpasst"});
    app.tap(intl("Praxis"));
    expectReadable(
        {intl("Praxis Lehrplan Gesamtbewertung"), "Sitz, Spiegel und Gurt", "Einparken"});
    app.scrollTo("Überholen");
    expectReadable({"Autobahn", "Überholen"});
}

TEST_P(SchoolTexts, ReadOnTheAppointmentsHoveredPressedAndFocused) {
    openSchool();
    // Scrolling comes first for each title, since hovering and pressing need the appointment
    // within the window.
    for (const QString& title : {"Überlandfahrt", "Prüfung Praxis (B)"}) {
        app.scrollTo(title);
        expectReadableInEveryState({title});
    }
}

TEST_P(SchoolTexts, ReadWhereTheyAreFadedOrGrey) {
    openSchool();
    app.tap(intl("Aufgaben"));
    expectReadable({"Gemacht am 10.02.2025", "Ärztliches Gutachten"});
    app.tap(intl("Nachrichten"));
    app.waitForAnswers();
    expectReadable({"Büro Sonnberg", "Neue Nachrichten", "10:11"});
    app.scrollTo("Kursplan.txt");
    expectReadable({"Markus Huber", "46.00 Bytes"});
    app.open(FeedbackScreen{}).waitForAnswers();
    expectReadable({intl("Wird garantiert nicht veröffentlicht")});
}

// The empty first argument leaves the instances without a prefix; shadeName tells them apart.
INSTANTIATE_TEST_SUITE_P(, SchoolTexts, test::kShades, test::shadeName);

} // namespace
} // namespace quarn
