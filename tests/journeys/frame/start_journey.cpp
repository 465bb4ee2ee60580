/*
 * Follows the start of the app to the sign-in, the shell or an error, and what delays it on the
 * way. A test prepares the backend, the stored token or the platform, starts the app and checks
 * where it ends and often which requests were made. Several tests need an earlier visit: signing
 * in once stores the data that later starts show when the network is gone or an answer is
 * unusable. Faults have to be set before the start that should meet them.
 */
#include "app/learning/question_calculator.h"
#include "app/network/http_message.h"
#include "app/provider/api_provider.h"
#include "core/version.h"
#include "tests/support/journey/journey.h"
#include "tests/support/profile.h"

namespace quarn {
namespace {

using StartJourney = test::Journey;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(StartJourney, SetsUpTheWindowAndEndsAtTheSignIn) {
    app.start().waitFor("Ticketcode");
    EXPECT_EQ(platform.windowFrame.minimumSize, QSize(400, 350));
    EXPECT_EQ(platform.windowFrame.size, QSize(1280, 720));
    EXPECT_THAT(platform.registeredSchemes, ElementsAre("quarn"));
    // No token is stored, so the profile must not be asked for.
    EXPECT_THAT(backend.received("GET v2/student"), IsEmpty());
}

TEST_F(StartJourney, SaysWhyLinksToTheAppCannotOpenIt) {
    platform.schemeRefusal = {WriteFailure::Kind::noRoom, "No space left on device"};
    app.start().waitFor("Ticketcode");
    app.waitFor("Links zur App öffnen sie auf diesem Computer nicht, weil ihr Eintrag im System "
                "nicht gespeichert werden konnte. Auf dem Datenträger ist kein Platz mehr frei.");
    app.tap("Verstanden").waitUntilGone("Links zur App öffnen sie");
    EXPECT_THAT(platform.registeredSchemes, IsEmpty());
}

TEST_F(StartJourney, TheBarOfLinksToTheAppSpeaksTheLanguageThatTheLearnerChooses) {
    platform.schemeRefusal = {WriteFailure::Kind::noRoom, "No space left on device"};
    const QString german = "Links zur App öffnen sie auf diesem Computer nicht";
    app.start().waitFor(german);
    app.signIn().tap("Einstellungen").tap("Sprache").tap("English").waitFor("Language");
    // After the notice that the content loads, which takes its place for a while.
    app.advance(5s).waitFor(
        "Links to the app do not open it on this computer, because its entry in the "
        "system could not be saved. There is no free space left on the disk.");
    EXPECT_FALSE(app.sees(german));
    EXPECT_FALSE(app.sees("Verstanden"));
}

TEST_F(StartJourney, SaysWhyItCouldNotStart) {
    // Without its settings the app cannot start; the message has to name the .env file, and
    // closing the window has to work even then.
    app.settings.clear();
    app.start().waitFor("App konnte nicht starten. Bitte wende dich an den Support");
    EXPECT_TRUE(app.sees(".env"));
    app.tap("Schließen");
    EXPECT_TRUE(platform.windowFrame.closed);
}

TEST_F(StartJourney, OnlyABuildBelowTheMinimumIsSentToTheUpdate) {
    // A minimum equal to the app's own build number lets the start through, and one higher leads
    // to the update. At build 40, a minimum of 40 passes and 41 does not.
    backend.set("GET app/settings", "min_build_number", buildNumber());
    app.settings["UPDATE_URL"] = "https://example.org/new";
    app.signIn();

    backend.set("GET app/settings", "min_build_number", buildNumber() + 1);
    app.restart().waitFor("Gute Neuigkeiten, es hat sich etwas verbessert!");
    app.tap("Update herunterladen");
    EXPECT_THAT(platform.opener.opened, ElementsAre("https://example.org/new"));
}

TEST_F(StartJourney, NeitherTheSettingsNorTheBackgroundLoadsHoldUpTheShell) {
    backend.fail("GET app/settings", 500);
    backend.fail("GET user", 500);
    backend.fail("GET v2/student/backhold/nationalities", 500);
    // Held and not failed: the shell must not wait even for an answer that is still open.
    backend.hold("GET v2/student/education");
    app.signIn().waitFor("Einstellungen");
    EXPECT_THAT(backend.received("GET v2/student/backhold/salutations"), IsEmpty());
    EXPECT_EQ(backend.received("GET v2/student/logbook").size(), 1);
}

TEST_F(StartJourney, TriesAgainAfterAFailure) {
    // Fails once, so the load that follows the tap on the error can succeed.
    backend.fail("GET v2/student/question/progress", 503, 1);
    app.storeSecret("auth_token", backend.token()).start();
    app.tap("Weiter").waitFor("Einstellungen");
}

TEST_F(StartJourney, TheCompanionChoicesAreLoadedAlsoWhenTheStartFails) {
    app.storeSecret("auth_token", backend.token());
    // Either failure ends the start with an error, and the companion choices must be asked for all
    // the same. Forgetting the requests keeps the count of one true in the second round.
    for (const char* request : {"GET v2/student", "GET v2/student/question/progress"}) {
        SCOPED_TRACE(request);
        backend.forgetRequests();
        backend.fail(request, 503, 1);
        app.quit().start().waitFor("Weiter");
        backend.await("GET v2/student/backhold/salutations");
        EXPECT_EQ(backend.received("GET v2/student/backhold/nationalities").size(), 1);
    }
}

TEST_F(StartJourney, OnlyTheLearnersProfileCanTurnTheSessionDown) {
    // The same status has two effects: a 401 on GET user leaves the token in place, while one on
    // the profile deletes it and leads to the sign-in.
    backend.fail("GET user", 401, 1);
    app.storeSecret("auth_token", backend.token()).start().waitFor("Einstellungen");
    EXPECT_EQ(test::Profile::current().secrets["auth_token"], backend.token());

    backend.fail("GET v2/student", 401, 1);
    app.restart().waitFor("Ticketcode");
    EXPECT_FALSE(test::Profile::current().secrets.contains("auth_token"));
}

TEST_F(StartJourney, AnExpiredTicketLeadsToTheSignIn) {
    app.storeSecret("auth_token", backend.token(stand_in::account::expired));
    app.start().waitFor("Ticket ausgelaufen");
}

TEST_F(StartJourney, StartsWithoutANetworkAfterASingleVisit) {
    app.signIn().quit();
    backend.goOffline();
    app.start().waitFor("Einstellungen");
    EXPECT_TRUE(app.sees("Frage suchen"));
}

TEST_F(StartJourney, ATricklingAnswerEndsInTheCachedShellAfterTheDeadline) {
    app.signIn().quit();
    // Data keeps trickling in, so a limit on silence alone might not end the wait; the deadline
    // has to cover the whole request.
    backend.inject("GET v2/student", {.trickle = 5s});
    app.start().waitFor("Daten werden geladen");
    const Milliseconds started = clock.elapsed();
    // Steps by a second to measure the time on the test's clock. The bound of ten minutes makes a
    // start that hangs fail below and not loop for ever.
    while (!app.sees("Einstellungen") && clock.elapsed() - started < 10min) {
        app.advance(1s);
        app.waitForAnswers();
    }

    // A minute for the profile, and the frames of the pages' animations.
    EXPECT_LT(clock.elapsed() - started, 65s);
    EXPECT_TRUE(app.sees("Frage suchen"));
}

TEST_F(StartJourney, AnswersOfTheWrongShapeLeaveTheLearnersDataForAStartWithoutANetwork) {
    const auto wrongShape =
        stand_in::Response::bytes(R"({"error": "Wartung"})", "application/json");
    app.signIn().quit();
    // Two unusable answers in two starts: the one for the logbook does not stop the shell, the one
    // for the profile does. The offline start at the end shows that neither replaced the stored
    // data, as the logbook still names its route.
    backend.inject("GET v2/student/logbook", {.response = wrongShape});
    app.start().waitFor("Einstellungen");
    app.waitForAnswers().quit();
    backend.inject("GET v2/student", {.response = wrongShape});
    app.start().waitFor("aufgetreten (Wartung).");
    app.quit();

    backend.goOffline();
    app.start().waitFor("Einstellungen");
    app.tap("Fahrtenbuch").waitFor("Graz - Gleisdorf - Weiz");
}

TEST_F(StartJourney, AnAnswerOfTheWrongShapeIsTheServersFailureAndLeadsToTheReload) {
    const QString progress = "GET v2/student/question/progress";
    // A body with an error field has that text shown; one that is not JSON falls back to unknown
    // error.
    const struct {
        QByteArray body;
        QString text;
    } rows[] = {
        {R"({"error": "Wartung"})", "aufgetreten (Wartung)."},
        {"<html>Gateway</html>", "aufgetreten (unknown error)."},
    };
    app.storeSecret("auth_token", backend.token());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body.toStdString());
        backend.inject(progress, {.response = stand_in::Response::bytes(row.body, "text/plain")});
        app.quit().start().waitFor("Server Fehler");
        EXPECT_TRUE(app.sees(row.text));
        EXPECT_TRUE(app.sees("Details (V2QuestionProgress)"));

        // Counted before the tap, so that the equal count afterwards shows that confirming the
        // error sends nothing. Asking again takes the reload button, pressed once the backend is
        // well.
        const qsizetype asked = backend.received(progress).size();
        app.tap("Weiter").waitFor("Daten konnten nicht geladen werden");
        app.waitForAnswers().settle();
        EXPECT_FALSE(app.sees("Server Fehler")) << "no second try behind the learner's back";
        EXPECT_EQ(backend.received(progress).size(), asked);

        backend.heal();
        app.tap("Neuladen").waitFor("Einstellungen");
    }
}

TEST_F(StartJourney, AnOversizedAnswerStartsWithTheStoredDataAndSaysSo) {
    const QString progress = "GET v2/student/question/progress";
    const QString told = "Du siehst die zuletzt auf diesem Computer gespeicherten Daten.";
    app.signIn().waitForAnswers();
    const qsizetype answers = app.api().questionCalculator().questionAnswersAmount();
    ASSERT_GT(answers, 0);
    app.quit();
    // The app has quit, so this count is final for the first visit, and the next start may add
    // exactly one request to it.
    const qsizetype asked = backend.received(progress).size();

    // One byte above the bound makes the answer too large, whatever it holds.
    backend.inject(progress,
                   {.response = stand_in::Response::bytes(
                        QByteArray(HttpRequest::kRecordAnswerBound + 1, ' '), "application/json")});
    app.start().waitFor("Einstellungen").waitFor(told);
    EXPECT_EQ(app.api().questionCalculator().questionAnswersAmount(), answers);
    EXPECT_EQ(backend.received(progress).size(), asked + 1) << "asked once, not again";
    EXPECT_FALSE(app.sees("Daten konnten nicht geladen werden"));

    // The bar that stays comes back after the one that tells of the change, in the new language.
    app.tap("Einstellungen").tap("Sprache").tap("English").waitFor("Loading content...");
    app.advance(4s).waitFor("You are seeing the data last stored on this computer.");
    EXPECT_FALSE(app.sees(told));
    app.tap("Got it").settle();
    EXPECT_FALSE(app.sees("You are seeing the data last stored on this computer."));
}

TEST_F(StartJourney, StaffGetTheirCalendarAlsoWithoutANetwork) {
    app.signInAsStaff().waitFor("Kalender");
    EXPECT_FALSE(app.sees("Frage suchen"));
    EXPECT_THAT(backend.received("GET v2/student*"), IsEmpty());
    for (const char* request :
         {"GET user/courses", "GET user/driving-lessons", "GET employee/colleagues"})
        EXPECT_EQ(backend.received(request).size(), 1) << request;

    backend.goOffline();
    app.restart().waitFor("Kalender");
}

TEST_F(StartJourney, TellsALearnerWithoutExamModels) {
    backend.reply("GET v2/student/question/catalogs", QJsonArray());
    app.signIn().waitFor("Deine Fahrschule hat keine Prüfungsmodelle");
    app.tap("Weiter").waitFor("Einstellungen");
}

TEST_F(StartJourney, AnExamComputerIgnoresALearnersSession) {
    // A learner's token lies beside the pairing, and the pairing must win: the profile is not
    // asked for.
    app.storeSecret("auth_token", backend.token()).startPaired();
    backend.await("GET v2/exam-computer");
    app.waitForAnswers();
    EXPECT_EQ(platform.windowFrame.state().value(), WindowState::maximized);
    EXPECT_THAT(backend.received("GET v2/student"), IsEmpty());
}

} // namespace
} // namespace quarn
