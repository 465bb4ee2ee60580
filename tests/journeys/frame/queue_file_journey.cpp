#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "app/provider/queued_answers.h"
#include "core/paths.h"
#include "tests/support/journey/journey.h"

#include <QFile>

namespace quarn {
namespace {

using QueueFileJourney = test::Journey;

constexpr char kAnswers[] = "POST v2/student/question/answers";

/// A device whose every write fails for want of space.
constexpr char kFullDevice[] = "/dev/full";

/// A private PC whose queue file refuses every change, as on a full disk: the file's log lies on a
/// device that is always full.
class FullDiskJourney : public test::Journey {
protected:
    void SetUp() override {
        if (!QFile::exists(kFullDevice))
            GTEST_SKIP() << "no device that is always full";
        test::Journey::SetUp();
        // The first start makes the file; its end removes the log.
        app.start().waitForAnswers().quit();
        const QString log = applicationSupportPath("offline_queue.sqlite-wal");
        QFile::remove(log);
        ASSERT_TRUE(QFile::link(kFullDevice, log));
    }

    /// Answers while the backend cannot be reached, so that the answers wait in memory alone.
    void answerDuringAnOutage(int count) {
        app.signIn().tap("Frage suchen").tap("Üben");
        app.waitForAnswers();
        backend.goOffline();
        for (int answer = 0; answer < count; ++answer)
            app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
        const OfflineQueue& queue = app.api().backend().offlineQueue();
        app.waitForAnswers().waitUntil([&] { return !queue.isReplaying(); }, "the replay");
        ASSERT_EQ(answersIn(queue.unsaved()).size(), count);
        app.waitFor("Deine Antworten können auf diesem Computer nicht gespeichert werden");
        app.tap("Verstanden");
    }

    qsizetype answersApplied() const {
        qsizetype answers = 0;
        for (const auto& request : backend.applied(kAnswers))
            answers += request.json("answers").toArray().size();
        return answers;
    }
};

TEST_F(QueueFileJourney, SaysAtTheStartHowManyAnswersADamagedQueueFileHasLost) {
    app.signIn().tap("Frage suchen").tap("Üben");
    app.waitForAnswers();
    backend.goOffline();
    for (int answer = 0; answer < 3; ++answer)
        app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
    const OfflineQueue& queue = app.api().backend().offlineQueue();
    app.waitForAnswers().waitUntil([&] { return !queue.isReplaying(); }, "the replay");
    const qsizetype queued = queue.pending().size();
    ASSERT_GE(queued, 3);
    app.quit();

    QFile file(applicationSupportPath("offline_queue.sqlite"));
    ASSERT_TRUE(file.resize(file.size() / 2));
    backend.heal();
    app.signIn();
    const qsizetype recovered = app.api().backend().offlineQueue().pending().size();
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

TEST_F(QueueFileJourney, ClosesAtOnceOnAnswersThatTheFileKeeps) {
    app.signIn().tap("Frage suchen").tap("Üben");
    app.waitForAnswers();
    backend.goOffline();
    app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return).waitForAnswers();
    app.tap("Schließen");
    EXPECT_TRUE(platform.windowFrame.closed) << "no question, and no wait for the backend";

    backend.heal();
    app.restart().signIn().advance(10s).waitForAnswers();
    EXPECT_THAT(backend.applied(kAnswers), testing::SizeIs(1));
}

TEST_F(FullDiskJourney, AsksBeforeTheWindowClosesOnAnswersThatTheFileRefused) {
    answerDuringAnOutage(2);
    app.tap("Schließen")
        .waitFor("2 Antworten konnten weder gesendet noch auf diesem Computer gespeichert werden")
        .tap("Abbrechen");
    EXPECT_FALSE(platform.windowFrame.closed);
    EXPECT_EQ(answersApplied(), 0);

    backend.heal();
    app.tap("Schließen").waitUntil([&] { return platform.windowFrame.closed; }, "the close");
    EXPECT_EQ(answersApplied(), 2);
}

TEST_F(FullDiskJourney, AsksBeforeASignOutLosesAnswersThatTheFileRefused) {
    answerDuringAnOutage(1);
    app.press(Qt::Key_Escape).tap("Beenden").waitFor("Server nicht erreichbar").tap("Weiter");
    app.tap("Einstellungen").tap("Abmelden");
    app.waitFor("1 Antwort konnte weder gesendet noch auf diesem Computer gespeichert werden")
        .tap("Abbrechen");
    EXPECT_TRUE(app.api().student());

    app.tap("Abmelden").waitFor("Möchtest du dich wirklich abmelden?").tap("Abmelden");
    app.waitFor("Ticketcode");
    EXPECT_EQ(answersApplied(), 0);
}

} // namespace
} // namespace quarn
