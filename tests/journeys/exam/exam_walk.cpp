/*
 * Takes shots along two paths: a learner sits a mock exam until its result shows, and an exam
 * computer is paired by code, used by hand, set up and greets a learner. Each step builds on the
 * screen that the one before it left open.
 */
#include "tests/journeys/exam/exam_journey.h"

namespace quarn::test {
namespace {

using ExamWalk = ExamJourney;

TEST_F(ExamWalk, MockExam) {
    app.signIn().tap(intl("Prüfung"));
    shot("selection");
    app.tap(intl("Prüfung starten")).tap(intl("Simulierte Prüfung"));
    sit(backend.await("POST v2/student/learning-session"), true, 4);
    app.advance(61min).tap(intl("Weiter"));
    shot("result");
}

TEST_F(ExamWalk, ExamComputer) {
    app.placeMarker("exam").start().enter(intl("Verknüpfungscode"), backend.connectionCode);
    shot("pairing");
    app.press(Qt::Key_Return).waitFor("Lena Moser");
    shot("home");
    app.tap(intl("Manuelle Prüfung"));
    shot("manual");
    app.press(Qt::Key_Escape).tap(intl("Einstellungen"));
    givePassword();
    shot("settings");
    app.press(Qt::Key_Escape);
    giveBirthday("14.05.2008");
    shot("greeting");
}

} // namespace
} // namespace quarn::test
