/*
 * Walks through the driving school part of the app and takes a named shot at each stop, without
 * any expectations of its own. Most tests begin with openSchool and then move by tapping, while
 * Pages signs in and opens its screens directly through visit. Both routes share shotWithTiles,
 * which holds the shot back until map tiles have loaded. Each step waits for a text, for answers
 * or for tiles before its shot, so the order of the calls matters.
 */
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/provider/homepage_screen.h"
#include "app/provider/stores.h"
#include "app/screens/homepage/drivingschool_tab/contact/driving_school_info_screen.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_dialog.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_screen.h"
#include "app/screens/homepage/drivingschool_tab/practice_areas.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "app/screens/homepage/drivingschool_tab/voting_screen.h"
#include "app/widgets/map/tile_store.h"
#include "intl_extractor/intl.h"
#include "tests/support/journey/walk.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

class SchoolWalk : public test::Walk {
protected:
    void openSchool() {
        app.signIn().stores().get<HomePageProvider>().select("education");
        app.waitFor(intl("Keine Termine"));
    }
    void visit(const Element& page, const QString& name) {
        app.open(page).waitForAnswers();
        shotWithTiles(name);
    }
    // The first screenshot is dropped: it has the page drawn once before the tile store is asked.
    // Asked earlier, the store could report that nothing is loading simply because no tile had
    // been requested yet.
    void shotWithTiles(const QString& name) {
        app.settle().screenshot();
        app.waitUntil([this] { return !app.stores().get<TileStore>().isLoading(); });
        shot(name);
    }
};

TEST_F(SchoolWalk, Appointments) {
    openSchool();
    shot("school_appointments");
    app.scrollTo("Fahrtüchtigkeit").tap("Fahrtüchtigkeit");
    shot("school_course_lesson");
    app.tap(intl("Zurück")).scrollTo("Einparken");
    shot("school_appointments_past");
    app.tap("Einparken");
    app.waitForAnswers();
    shotWithTiles("school_driving_lesson");
    app.tap(intl("Zurück"));
    // The button waits while an appointment lies beneath it, until the list is scrolled on.
    const QPointF list(app.root().width() / 2.0, app.root().height() * 0.75);
    // Wheels on one notch at a time and stops as soon as the button is seen. The limit of 40 steps
    // keeps a button that never appears from looping forever.
    for (int step = 0; step < 40 && !app.sees(intl("Zum Ende")); ++step)
        app.wheel(list, 1);
    app.tap(intl("Zum Ende"));
    shot("school_appointments_end");
}

TEST_F(SchoolWalk, CalendarExport) {
    openSchool();
    app.tap(intl("Kalender exportieren"));
    shot("school_calendar_export");
}

TEST_F(SchoolWalk, Tabs) {
    openSchool();
    app.tap(intl("Nachrichten"));
    app.waitForAnswers();
    shot("school_messages");
    app.scrollTo("Kursplan.txt");
    shot("school_messages_older");
    app.tap(intl("Aufgaben"));
    shot("school_todos");
    app.tap(intl("Praxis"));
    shot("school_practice");
    app.tap(intl("Theorie"));
    shot("school_theory");
    app.tap("G4 Partner im Verkehr");
    shot("school_curriculum");
}

TEST_F(SchoolWalk, Pages) {
    app.signIn();
    visit(DrivingSchoolInfoScreen{}, "school_contact");
    visit(DrivingSchoolInfoScreen{.isMaker = true}, "maker_contact");
    visit(MyQrCodeTab{}, "my_qr_code");
    visit(VotingScreen{}, "voting");
    visit(FeedbackScreen{}, "feedback");
    visit(PracticeAreas{}, "practice_areas");
    app.tap("Übungsplatz Sonnberg");
    shotWithTiles("practice_area");
    app.press(Qt::Key_Escape);
    // A dialog is shown over the current page through the navigator's context, not opened as a
    // screen, so visit can't be used here. Waiting for its send button makes sure it is there
    // before the shot.
    showDialog(AppNavigator::context(), FeedbackDialog{intl("Wie gefällt dir die App?")});
    app.waitFor(intl("Absenden"));
    shot("feedback_dialog");
}

} // namespace
} // namespace quarn
