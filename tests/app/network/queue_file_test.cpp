/*
 * Checks how the offline queue behaves when its SQLite file cannot be created, is cut short or is
 * full. Each test changes settings, calls restart() so that the backend is built anew, queues
 * notes and then compares what is pending, what only memory holds and which warnings come out.
 * Reading the warnings takes them, so the order of those calls is part of each test. The last test
 * runs two kinds of loss through the same cycle of repeated starts and a confirmation.
 */
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/log_capture.h"

#include <QDirIterator>
#include <QFile>

namespace quarn::test {
namespace {

using namespace testing;
using Kind = QueueWarning::Kind;

/// The offline queue's file where it cannot be used, and what it keeps of the warnings.
class QueueFileTest : public BackendTest {
protected:
    QueueFileTest() {
        acceptNotes();
        signIn();
    }

    QByteArrayList pending() const { return bodiesOf(backend->offlineQueue().pending()); }
    QByteArrayList unsaved() const { return bodiesOf(backend->offlineQueue().unsaved()); }
    // Takes the warnings out of the queue, so a second call gives only what has come up since.
    std::vector<QueueWarning> warnings() { return backend->offlineQueue().takeWarnings(); }

    /// Puts a file where the folder of the queue's file belongs, so that it cannot be made, as
    /// on a full disk.
    void blockTheFolder() {
        // A plain file now has the name that is used as the storage directory below. If this
        // assertion fails it leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(writeFileAtomically(blocked, {}));
        settings.storageDirectory = blocked;
        restart();
        signIn();
    }

    const QString blocked = applicationSupportPath("blocked");
};

QStringList setAside() {
    QStringList names;
    QDirIterator files(applicationSupportDirectory(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (const QString name = files.next(); name.contains(".damaged"))
            names.append(name);
    }
    return names;
}

TEST_F(QueueFileTest, KeepsInMemoryWhatAFileThatCannotBeMadeWouldHoldAndSetsNothingAside) {
    // Capturing has to begin before the folder is blocked, because the message appears while the
    // queue is being opened.
    const LogCapture log;
    blockTheFolder();
    queueNote("a", "1");
    queueNote("b", "2");

    EXPECT_THAT(setAside(), IsEmpty()) << "nothing was damaged";
    EXPECT_THAT(log.text(), HasSubstr("cannot use offline_queue.sqlite (unable to open database"));
    EXPECT_THAT(pending(), ElementsAre("1", "2"));
    EXPECT_THAT(unsaved(), ElementsAre("1", "2")) << "what only memory holds is named as such";
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{Kind::unsaved}));

    // Once the file can be made, the next change hands it all that memory holds.
    ASSERT_TRUE(QFile::remove(blocked));
    queueNote("c", "3");
    EXPECT_THAT(unsaved(), IsEmpty());
    // The new backend has nothing in memory, so all three notes must come from the file, including
    // the two queued while it could not be made.
    restart();
    EXPECT_THAT(pending(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(QueueFileTest, NamesAnswersOnceTheyAreAmongWhatMemoryHolds) {
    blockTheFolder();
    queueNote("language", "de");
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{Kind::unsaved}));
    queueNote("language", "en");
    EXPECT_THAT(warnings(), IsEmpty()) << "once";
    // Kind::unsaved has been given already, yet the first answers note brings a warning of its own
    // kind. The later answers and language notes add none.
    queueNote("answers", "[1]", Offline::persistent);
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{Kind::unsavedAnswers}));
    queueNote("answers", "[2]", Offline::persistent);
    queueNote("language", "hr");
    EXPECT_THAT(warnings(), IsEmpty()) << "once";
}

TEST_F(QueueFileTest, KeepsAWarningOfLostWritesAtEveryStartUntilItIsConfirmed) {
    const QString file = applicationSupportPath("offline_queue.sqlite");
    const auto damage = [&] {
        for (int number = 0; number < 60; ++number)
            queueNote("a", QByteArray::number(number).leftJustified(1000, '.'));
        // Both objects go before the file is cut, so that the queue does not have it open while it
        // shrinks.
        api.reset();
        backend.reset();
        QFile damaged(file);
        ASSERT_TRUE(damaged.resize(damaged.size() / 2));
        restart();
    };
    const auto loseAWriteToTheFullQueue = [&] {
        // 64 << 10 is 65536, while the 100 bodies below come to 100000 bytes, so they cannot all
        // fit.
        settings.queueCapacity = 64 << 10;
        restart();
        signIn();
        for (int number = 0; number < 100; ++number)
            queueNote("a", QByteArray::number(number).leftJustified(1000, '.'));
        // The full file takes the warning once a replay has made room.
        server.inject("POST note/a", {.times = 5});
        // The 503 keeps the remaining notes queued after the five injected answers, so the replay
        // makes room without emptying the queue.
        server.fail("POST note/a", 503, stand_in::Fault::always);
        backend->offlineQueue().replay();
        settle();
    };
    for (const auto& [loss, kind] :
         {std::pair<std::function<void()>, Kind>{damage, Kind::unrecovered},
          {loseAWriteToTheFullQueue, Kind::lostWhenFull}}) {
        loss();
        std::vector<QueueWarning> given = warnings();
        // Other warnings may come along with the loss, but only losses are expected again after a
        // restart.
        std::erase_if(given, [](const QueueWarning& warning) { return !warning.isLoss(); });
        ASSERT_THAT(given, Contains(Field(&QueueWarning::kind, kind)));
        // Two starts show that taking a warning does not use up its stored copy; only
        // confirmWarnings() below ends it.
        for (int start = 0; start < 2; ++start) {
            restart();
            EXPECT_EQ(warnings(), given) << "the learner has not confirmed it";
        }
        backend->offlineQueue().confirmWarnings();
        restart();
        EXPECT_THAT(warnings(), IsEmpty());
        server.heal();
        settings.queueCapacity = QueueStore::defaultCapacity;
        restart();
        signIn();
    }
}

} // namespace
} // namespace quarn::test
