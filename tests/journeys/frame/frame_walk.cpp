/*
 * Takes shots of the app's frame, from the usual shell to rare states such as a held start,
 * another edition, an outage, a demanded update and a start that fails. What a state needs from
 * the backend, the platform or the edition is set before the step that depends on it.
 */
#include "app/screens/developer/debug_screen.h"
#include "tests/support/journey/walk.h"

namespace quarn {
namespace {

using FrameWalk = test::Walk;

TEST_F(FrameWalk, Start) {
    // With this answer held back the start cannot finish. The request is awaited before the shot,
    // so that the loading screen is caught and not something earlier.
    backend.hold("GET v2/student/question/progress");
    app.storeSecret("auth_token", backend.token()).start();
    backend.await("GET v2/student/question/progress");
    shot("loading");
}

TEST_F(FrameWalk, Shell) {
    app.signIn();
    shot("shell");
    app.wheel(app.rectOf(intl("Prüfung")).center(), 20);
    shot("shell_rail_scrolled");
}

TEST_F(FrameWalk, Staff) {
    app.signInAsStaff();
    shot("shell_staff");
}

TEST_F(FrameWalk, Editions) {
    app.edition = Flavor::holmbreg;
    backend.set("GET v2/student", "driving_school/white_label", QJsonValue::Null);
    app.signIn();
    shot("shell_holmbreg");
}

TEST_F(FrameWalk, Developer) {
    platform.camera.available = false;
    app.signIn().open(DebugScreen{}).tap(intl("Schranken QR Code öffnen"));
    shot("developer");
}

TEST_F(FrameWalk, PublicPcClosedDuringAnOutage) {
    app.placeMarker("public")
        .signIn()
        .tap(intl("Frage suchen"))
        .scrollTo(intl("Üben"))
        .tap(intl("Üben"));
    app.waitForAnswers();
    // The outage begins once the question has loaded, so that only what the learner does from here
    // on stays unsent.
    backend.goOffline();
    app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
    app.waitForAnswers().tap(intl("Schließen")).waitFor(intl("App schließen"));
    shot("public_pc_unsent_answers");
}

TEST_F(FrameWalk, Update) {
    backend.set("GET app/settings", "min_build_number", 100'000);
    app.start().waitFor(intl("Update herunterladen"));
    shot("update");
}

TEST_F(FrameWalk, FailedStart) {
    app.settings.clear();
    app.start();
    shot("failed_start");
}

} // namespace
} // namespace quarn
