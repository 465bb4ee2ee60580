/*
 * Walks through the logbook's pages by tapping, typing and scrolling, and takes a named picture at
 * each stop, from the list and its export to recording, refusals, settings and the border map.
 * Where map tiles have to be in the picture, `mapShot` paints once, waits for the tiles and then
 * takes it.
 */
#include "app/provider/stores.h"
#include "app/screens/developer/debug_screen.h"
#include "app/screens/homepage/logbook_tab/finished_list_screen.h"
#include "app/widgets/map/tile_store.h"
#include "tests/journeys/logbook/logbook_steps.h"

namespace quarn {
namespace {

class LogbookWalk : public test::LogbookSteps<test::Walk> {
protected:
    /// The first painting asks for the tiles.
    void mapShot(const QString& name) {
        app.screenshot();
        // Without the painting above, no tile might be loading yet, the wait would end at once and
        // the picture would lack the map.
        app.waitUntil([this] { return !app.stores().get<TileStore>().isLoading(); });
        shot(name);
    }
};

TEST_F(LogbookWalk, Drives) {
    openLogbook();
    shot("logbook_tab");
    app.tap(intl("Fahrtenbuch exportieren")).tap("Alles").tap("Begleiter").tap("Sabine Moser");
    shot("logbook_export");
    app.press(Qt::Key_Escape).tap(kLatestDrive);
    app.waitForAnswers();
    mapShot("logbook_drive");
    app.tap(intl("Karte"));
    mapShot("logbook_map");
    // The first Escape leaves the map, the second the drive it belongs to, which brings the list
    // back for scrolling.
    app.press(Qt::Key_Escape).press(Qt::Key_Escape).scrollTo(kInspectedDrive);
    shot("logbook_finished_list");
    app.tap(kInspectedDrive).advance(10ms).waitFor(intl("Eintrag gesperrt"));
    shot("logbook_locked");
}

TEST_F(LogbookWalk, Kilometres) {
    // Comma and point are the wrong way round for German input, so the reading is refused instead
    // of being taken as 1000.5.
    openNewDrive().enter(intl("Distanz"), "10").enter(intl("Startkilometer"), "1,000.5");
    app.waitFor(intl("Keine gültige Zahl"));
    shot("logbook_kilometres_no_number");
    app.enter(intl("Startkilometer"), "1.000,5");
    // The end reading follows from the other two fields: 1000.5 + 10 = 1010.5, shown with a
    // decimal comma.
    EXPECT_EQ(app.control(intl("Endkilometer")).value, "1010,5");
    shot("logbook_kilometres_decimals");
}

TEST_F(LogbookWalk, Recording) {
    openNewDrive().tap(intl("Aufzeichnung starten"));
    driveThrough({"Graz", "Gratkorn"}, 30);
    mapShot("logbook_recording");
    app.tap(intl("Karte"));
    mapShot("logbook_live_map");
    app.press(Qt::Key_Escape).tap(intl("Stoppen")).enter(intl("Strecke"), "Froh");
    mapShot("logbook_route_field");
    app.press(Qt::Key_Return).tap("Sonnig");
    // Neither `Trocken` nor Sabine's signature has been given, so the form is incomplete and the
    // tap brings up the refusal that is pictured next.
    sign("Lena").scrollTo(intl("Erstellen")).tap(intl("Erstellen"));
    shot("logbook_refusal");
    app.tap(intl("Weiter"));
    shot("logbook_errors");
}

TEST_F(LogbookWalk, Signatures) {
    openNewDrive();
    sign("Lena").wheel(app.rectOf(intl("Wetter")).center(), 30);
    shot("logbook_signatures");
}

TEST_F(LogbookWalk, CarsAndCompanions) {
    openLogbook().tap(intl("Fahrtenbuch Einstellungen"));
    shot("logbook_settings");
    app.tap("VW Golf");
    shot("logbook_car");
    app.press(Qt::Key_Escape).tap("Sabine Moser");
    shot("logbook_companion");
}

TEST_F(LogbookWalk, FirstStepsAndMilestone) {
    // Set before signing in, so that the app has no position from its start.
    platform.positions.available = false;
    openLogbook(stand_in::account::newcomer);
    shot("logbook_first_steps");
    app.tap(intl("1. Auto hinzufügen"));
    shot("logbook_car_dialog");
    app.press(Qt::Key_Escape).tap(intl("3. Erste Fahrt aufzeichnen"));
    mapShot("logbook_no_position");
    app.open(FinishedListScreen{});
    shot("logbook_1000_km");
}

TEST_F(LogbookWalk, BorderMap) {
    openLogbook();
    app.open(DebugScreen{}).waitUntilGone("Loading Border Data...");
    app.tapAt(app.rectOf(intl("Karte")).center()).advance(500ms).waitFor("Dahoam ✅");
    mapShot("logbook_border");
    // A point 60 pixels in from the map's top left corner lies beyond the border, while the centre
    // tapped before lies within it.
    app.tapAt(app.rectOf(intl("Karte")).topLeft() + QPointF(60, 60))
        .advance(500ms)
        .waitFor("Ned dahoam ❌");
    mapShot("logbook_border_outside");
}

} // namespace
} // namespace quarn
