/*
 * Checks what becomes of answers given offline when the queue's file is damaged, cannot be written
 * or is intact. The tests answer questions with the backend away, change the file or its place on
 * disk, and then follow the warning bar and the pending entries. The file is cut only after the
 * app has quit, and the queue is fetched again after a new start, because it is reached through
 * the running app.
 */
#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "core/paths.h"
#include "tests/support/journey/journey.h"
#include "tests/support/profile.h"

#include <QDir>
#include <QFile>

namespace quarn {
namespace {

constexpr char kAnswers[] = "POST v2/student/question/answers";

class QueueFileJourney : public test::Journey {
protected:
    /// Answers three questions while the backend cannot be reached.
    void answerOffline() {
        // The question must have loaded before the backend goes away, so waitForAnswers lets its
        // requests finish first.
        app.signIn().tap("Frage suchen").scrollTo("Üben").tap("Üben");
        app.waitForAnswers();
        backend.goOffline();
        for (int answer = 0; answer < 3; ++answer)
            app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
    }

    /// Cuts the queue's file in half, as a crash in the middle of a write might, and brings the
    /// backend back.
    void damageTheQueueFile() {
        app.quit();
        QFile file(applicationSupportPath("offline_queue.sqlite"));
        ASSERT_TRUE(file.resize(file.size() / 2));
        backend.heal();
    }
};

TEST_F(QueueFileJourney, SaysAtTheStartHowManyAnswersADamagedQueueFileHasLost) {
    answerOffline();
    const OfflineQueue& queue = app.api().backend().offlineQueue();
    // A replay under way could still change the list, so the count waits until it has ended.
    app.waitForAnswers().waitUntil([&] { return !queue.isReplaying(); }, "the replay");
    const qsizetype queued = queue.pending().size();
    ASSERT_GE(queued, 3);
    damageTheQueueFile();
    app.signIn();
    const qsizetype recovered = app.api().backend().offlineQueue().pending().size();
    // With 3 queued and 2 recovered, lost is 1 and the singular text is expected; with 1 recovered
    // it is 2 and the plural one. The count is taken from the run, as nothing here fixes how much
    // of half a file can be read.
    const qsizetype lost = queued - recovered;
    ASSERT_GT(lost, 0);
    app.waitFor(
        QString::number(lost) +
        (lost == 1 ? " nicht gesendete Änderung konnte" : " nicht gesendete Änderungen konnten") +
        " nicht wiederhergestellt werden");
    app.tap("Verstanden");
    EXPECT_FALSE(app.sees("nicht wiederhergestellt"));

    app.restart().signIn();
    EXPECT_FALSE(app.sees("nicht wiederhergestellt")) << "told once";
}

TEST_F(QueueFileJourney, TheWarningOfLostChangesOutlastsTheSignInUntilItIsConfirmed) {
    answerOffline();
    app.waitForAnswers();
    damageTheQueueFile();
    // Without the stored token the start ends at the sign-in, where the warning has to appear
    // before anyone is signed in.
    test::Profile::current().secrets.erase("auth_token");

    app.start().waitFor("Willkommen!").waitFor("nicht wiederhergestellt");
    // Sixteen letters typed while the bar shows must land in the ticket field, which groups them
    // in fours. The minute that passes shows that the bar does not time out.
    app.type("demodemodemodemo").advance(1min);
    EXPECT_EQ(app.control("Ticketcode").value, "DEMO-DEMO-DEMO-DEMO") << "the bar takes no keys";
    EXPECT_TRUE(app.sees("nicht wiederhergestellt"));
    app.press(Qt::Key_Return).waitFor("Hallo Lena!").advance(500ms).press(Qt::Key_Return);
    app.waitFor("Sprache wählen").tap("Weiter").waitFor("Einstellungen").advance(1min);
    EXPECT_TRUE(app.sees("nicht wiederhergestellt"));

    app.tap("Verstanden").advance(1s);
    EXPECT_FALSE(app.sees("nicht wiederhergestellt"));
}

TEST_F(QueueFileJourney, TheWarningOfLostChangesComesAtEveryStartUntilItIsConfirmed) {
    answerOffline();
    app.waitForAnswers();
    damageTheQueueFile();
    app.signIn().waitFor("nicht wiederhergestellt");
    // Closing without confirming must leave the warning due, so the next two starts have to show
    // it again.
    app.tap("Schließen");
    ASSERT_TRUE(platform.windowFrame.closed);

    for (int start = 0; start < 2; ++start) {
        app.restart().signIn().waitFor("nicht wiederhergestellt");
    }
    app.tap("Verstanden").advance(1s);
    app.restart().signIn().advance(10s);
    EXPECT_FALSE(app.sees("nicht wiederhergestellt"));
}

TEST_F(QueueFileJourney, TheBarOfAnswersThatOnlyMemoryHoldsGoesByItselfOnceTheyHaveArrived) {
    // A folder where the file belongs: memory alone holds what is queued.
    ASSERT_TRUE(QDir().mkpath(applicationSupportPath("offline_queue.sqlite")));
    answerOffline();
    const QString unsaved = "Deine Antworten können auf diesem Computer nicht gespeichert";
    app.waitFor(unsaved);
    EXPECT_TRUE(app.sees("An der Stelle der Datei liegt ein Ordner."));

    backend.heal();
    const OfflineQueue& queue = app.api().backend().offlineQueue();
    // The minute gives the next replay time to come round; the second after it lets the bar leave.
    app.advance(1min).waitUntil([&] { return queue.pending().empty(); }, "the replay");
    app.advance(1s);
    EXPECT_FALSE(app.sees(unsaved)) << "all of them have arrived";
    EXPECT_FALSE(app.sees("Verstanden"));
}

TEST_F(QueueFileJourney, TheBarOfAnswersThatOnlyMemoryHoldsGoesOnceTheFileTakesThem) {
    ASSERT_TRUE(QDir().mkpath(applicationSupportPath("offline_queue.sqlite")));
    answerOffline();
    const QString unsaved = "Deine Antworten können auf diesem Computer nicht gespeichert";
    app.waitFor(unsaved);

    // The place is free again while the backend is still away: the next replay, which does not
    // arrive, hands the file what memory held.
    ASSERT_TRUE(QDir().rmdir(applicationSupportPath("offline_queue.sqlite")));
    const OfflineQueue& queue = app.api().backend().offlineQueue();
    // An empty unsavedKind means that the file has taken the answers. The backend is still offline
    // here, so pending must stay filled: saved is not yet sent.
    app.advance(1min).waitUntil([&] { return !queue.unsavedKind(); }, "the file taking them");
    app.advance(1s);
    EXPECT_FALSE(queue.pending().empty()) << "nothing has been sent";
    EXPECT_FALSE(app.sees(unsaved));
    EXPECT_FALSE(app.sees("Verstanden"));
}

TEST_F(QueueFileJourney, ClosesAtOnceOnAnswersThatTheFileKeeps) {
    app.signIn().tap("Frage suchen").scrollTo("Üben").tap("Üben");
    app.waitForAnswers();
    backend.goOffline();
    app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
    app.waitForAnswers();
    app.tap("Schließen");
    EXPECT_TRUE(platform.windowFrame.closed) << "no question, and no wait for the backend";

    backend.heal();
    app.restart().signIn().advance(10s);
    app.waitForAnswers();
    // The one answer given offline must be applied once after the restart, neither lost nor sent
    // twice.
    EXPECT_THAT(backend.applied(kAnswers), testing::SizeIs(1));
}

} // namespace
} // namespace quarn
