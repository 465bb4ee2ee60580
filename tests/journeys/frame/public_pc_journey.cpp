/*
 * Checks what the app keeps, sends and forgets about a visitor on a public PC. The "public" marker
 * turns this mode on and has to be placed before the start. Answers given in an outage then wait
 * in memory, and closing the window, signing out and the idle limit each try to send them before
 * they are dropped. The outage tests begin with answerDuringAnOutage(), heal the backend or leave
 * it offline, and count with answersApplied() what has arrived.
 */
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/public_learning.h"
#include "app/provider/theme.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/traces.h"
#include "tests/support/profile.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAnswers[] = "POST v2/student/question/answers";

class PublicPcJourney : public test::Journey {
protected:
    void practise() {
        app.placeMarker("public").signIn().tap("Frage suchen").scrollTo("Üben").tap("Üben");
        app.waitForAnswers();
    }

    /// Signs in on a public PC and answers questions while the backend cannot be reached, so that
    /// they wait in the queue, which lives in memory.
    void answerDuringAnOutage(int count) {
        practise();
        backend.goOffline();
        for (int answer = 0; answer < count; ++answer)
            app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
        // A failed write starts a replay, which must not outlast the outage.
        const OfflineQueue& queue = app.api().backend().offlineQueue();
        app.waitForAnswers().waitUntil([&] { return !queue.isReplaying(); }, "the replay");
    }

    // Adds up the answers inside the requests, not the requests: two answers count as 2 whether
    // they arrive together or one by one.
    qsizetype answersApplied() const {
        qsizetype answers = 0;
        for (const auto& request : backend.applied(kAnswers))
            answers += request.json("answers").toArray().size();
        return answers;
    }
};

TEST_F(PublicPcJourney, NothingOfAVisitorReachesTheDisk) {
    app.placeMarker("public").signIn();
    // A choice that differs from the default, so that any trace of it would show at the next
    // start, which has to be light again.
    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::dark);
    shot("shell");
    app.quit();

    QStringList files = test::storedFiles();
    // It holds the number of the last migration, and was written before anybody signed in.
    files.removeOne("preferences.json");
    EXPECT_THAT(files, ElementsAre("public"));
    EXPECT_THAT(test::Profile::current().secrets, IsEmpty());
    EXPECT_TRUE(app.start().waitFor("Ticketcode").root().theme().isLight());
}

TEST_F(PublicPcJourney, ATokenFromBeforeTheMarkerSignsNobodyIn) {
    // The first sign-in happens without the marker and leaves a token behind. With the marker in
    // place, the next start must ask for a ticket all the same.
    app.signIn().quit().placeMarker("public").start().waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, SignsOutAfterFifteenMinutesWithoutInput) {
    // An account in English, so that the return to German after the sign-out can be seen.
    backend.set("GET v2/student", "language_id", "en");
    app.placeMarker("public").signIn();
    app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::dark);
    // The pointer's move starts the fifteen minutes afresh: 28:58 after the sign-in only 14:58
    // have passed without input. The 3 seconds below make it 15:01.
    app.advance(14min).pointerMove({600, 400}).advance(14min + 58s);
    ASSERT_TRUE(app.api().student());

    app.advance(3s);
    EXPECT_FALSE(app.api().student());
    EXPECT_TRUE(app.root().theme().isLight());
    EXPECT_EQ(QLocale().language(), QLocale::German);
    app.waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, WakingThePcDoesNotRenewTheSession) {
    app.placeMarker("public").signIn();
    // Sets the clock ahead instead of advancing the app through the time, as when a PC has slept.
    // The move that wakes it must find the session over, not extend it.
    clock.setNow(clock.now() + 8h);
    app.pointerMove({600, 400}).waitFor("Ticketcode");
}

TEST_F(PublicPcJourney, AsksBeforeTheWindowClosesOnAnswersThatCouldNotBeSent) {
    answerDuringAnOutage(2);
    app.tap("Schließen").waitFor("2 Antworten konnten nicht gesendet werden").tap("Abbrechen");
    EXPECT_FALSE(platform.windowFrame.closed);
    EXPECT_EQ(answersApplied(), 0);

    backend.heal();
    // With the backend back, the same button sends both answers and closes the window without
    // asking.
    app.tap("Schließen").waitUntil([&] { return platform.windowFrame.closed; }, "the close");
    EXPECT_EQ(answersApplied(), 2);
}

TEST_F(PublicPcJourney, AsksBeforeASignOutLosesWhatCouldNotBeSent) {
    answerDuringAnOutage(1);
    app.press(Qt::Key_Escape).tap("Beenden").waitFor("Server nicht erreichbar").tap("Weiter");
    app.tap("Einstellungen").tap("Abmelden");
    app.waitFor("1 Antwort konnte nicht gesendet werden").tap("Abbrechen");
    EXPECT_TRUE(app.api().student());

    // Still offline, so confirming gives the answer up: none arrives, and the window stays open
    // for the next visitor.
    app.tap("Abmelden").waitFor("Möchtest du dich wirklich abmelden?").tap("Abmelden");
    app.waitFor("Ticketcode");
    EXPECT_EQ(answersApplied(), 0);
    EXPECT_FALSE(platform.windowFrame.closed);
}

TEST_F(PublicPcJourney, SendsBeforeASignOutAndAsksOnlyTheUsualQuestion) {
    answerDuringAnOutage(1);
    app.press(Qt::Key_Escape).tap("Beenden").waitFor("Server nicht erreichbar").tap("Weiter");
    backend.heal();
    app.tap("Einstellungen").tap("Abmelden");
    // Nothing would be lost now, so the question comes without the count of unsent answers, and
    // its button reads "Bestätigen" instead of "Abmelden".
    app.waitFor("Möchtest du dich wirklich abmelden?").tap("Bestätigen").waitFor("Ticketcode");
    EXPECT_EQ(answersApplied(), 1);
}

TEST_F(PublicPcJourney, NamesChangesThatAreNoAnswers) {
    practise();
    backend.goOffline();
    // A mark is a change but not an answer, so the question has to name it without counting
    // answers.
    app.tap("Frage markieren");
    app.waitForAnswers().tap("Schließen");
    app.waitFor("Deine letzten Änderungen konnten nicht gesendet werden").tap("App schließen");
    EXPECT_TRUE(platform.windowFrame.closed);
}

TEST_F(PublicPcJourney, TheIdleSignOutSendsFirst) {
    answerDuringAnOutage(1);
    // Back too late for anything else to replay the queue.
    app.advance(PublicLearning::kIdleLimit - 1s);
    backend.heal();
    // The backend returned one second before the limit; these two seconds pass it by one, and the
    // answer must arrive before the sign-out is done.
    app.advance(2s).waitFor("Ticketcode");
    EXPECT_EQ(answersApplied(), 1);
}

TEST_F(PublicPcJourney, APrivatePcStaysSignedIn) {
    // Without the marker, an hour, four times the limit of a public PC, ends nothing.
    app.signIn().advance(1h);
    EXPECT_TRUE(app.api().student());
}

} // namespace
} // namespace quarn
