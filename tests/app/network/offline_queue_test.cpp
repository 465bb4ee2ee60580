/*
 * Tests the queue that keeps writes which could not be delivered and sends them again later,
 * oldest first. Most tests follow one path: a write goes out through `backend->http()`, meets an
 * injected fault and stays in the queue, then a replay, started by hand, by a timer or by another
 * request's success, brings it to the healed server. The bodies double as names, so `pending()`
 * and `sent()` show what was kept and in which order it went. A `restart()` in between rebuilds
 * the backend from the queue's file, which tells stored entries from those held in memory.
 */
#include "app/models/records/transfer.h"
#include "app/network/multipart_body.h"
#include "app/network/unanswered_write.h"
#include "app/platform/connectivity.h"
#include "core/files.h"
#include "core/paths.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"
#include "tests/support/log_capture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;

// Signs in first, because entries belong to an account, and answers every method below note/ with
// success until a test injects a fault.
class OfflineQueueTest : public BackendTest {
protected:
    OfflineQueueTest() {
        server.server().route("* note/{name}", Access::signedIn, Response());
        signIn();
    }

    Task<HttpResponse> write(const QByteArray& method, const QString& name,
                             const QByteArray& body) {
        return backend->http().send(
            {.method = method, .path = ApiPath("note") / name, .body = body});
    }

    /// Leaves a write in the queue that the backend has never seen.
    void queue(const QByteArray& method, const QString& name, const QByteArray& body) {
        // `heal()` ends other injected faults as well, so a test sets its refusals after this
        // call, not before.
        server.goOffline();
        failureOf(write(method, name, body));
        server.heal();
    }

    void refuse(const QString& pattern, int status, int times = 1) {
        server.fail(pattern, status, times);
    }

    void replay() {
        backend->offlineQueue().replay();
        settle();
    }

    QByteArrayList pending() const {
        QByteArrayList bodies;
        for (const QueuedWrite& entry : backend->offlineQueue().pending())
            bodies.append(entry.request.body);
        return bodies;
    }

    /// The warnings that the queue has given since the last call.
    std::vector<QueueWarning> warnings() { return backend->offlineQueue().takeWarnings(); }

    /// Gives the queue room for only `capacity` bytes, as a small disk would.
    void limitTo(qsizetype capacity) {
        settings.queueCapacity = capacity;
        restart();
        signIn();
    }

    // Counts arrivals, not effects: a write refused once and then taken is listed twice.
    // `server.applied` has those that took effect.
    QByteArrayList sent() const {
        QByteArrayList bodies;
        for (const auto& request : server.received("* note/*"))
            bodies.append(request.body);
        return bodies;
    }
};

TEST_F(OfflineQueueTest, ReplaysOldestFirstAfterAnyRequestHasSucceeded) {
    queue("POST", "a", "1");
    queue("DELETE", "b", "2");
    queue("POST", "a", "3");
    const QByteArray requestId = backend->offlineQueue().pending().front().requestId;
    // A 401 keeps the entry and ends the run, so the first replay sends just "1" and nothing
    // overtakes it. The success of the next request starts another run with "1", "2" and "3".
    refuse("POST note/a", 401);
    replay();

    await(api->getV2Languages());
    settle();

    EXPECT_THAT(sent(), ElementsAre("1", "1", "2", "3"));
    EXPECT_THAT(pending(), IsEmpty());
    const auto requests = server.received("POST note/a");
    // The original send met the outage and did not arrive, so the first replay already counts as
    // retry 1.
    for (const int attempt : {1, 2}) {
        EXPECT_EQ(requests.at(attempt - 1).header("X-Request-ID"), requestId);
        EXPECT_EQ(requests.at(attempt - 1).header("X-Request-Retry"), QString::number(attempt));
    }
}

TEST_F(OfflineQueueTest, AWithdrawnWriteIsNeverReplayedWhileTheOthersAre) {
    const auto sendUnder = [this](const QByteArray& body, const QByteArray& requestId) {
        return backend->http().send({.method = "POST",
                                     .path = ApiPath("note") / "car",
                                     .body = body,
                                     .headers = {{header::requestId, requestId}}});
    };
    server.goOffline();
    // The ID is the same but the bodies differ, so the queue holds two entries under it and one
    // withdrawal removes both.
    failureOf(sendUnder("first try", "form-1"));
    failureOf(sendUnder("second try", "form-1"));
    failureOf(write("POST", "other", "kept"));
    server.heal();

    EXPECT_EQ(backend->offlineQueue().withdraw("form-1"), 2);
    EXPECT_EQ(backend->offlineQueue().withdraw("form-1"), 0);
    EXPECT_THAT(pending(), ElementsAre("kept"));
    replay();
    EXPECT_THAT(sent(), ElementsAre("kept"));
}

/// How each way out of the queue ends the doubt of a write whose answer was lost.
TEST_F(OfflineQueueTest, TellsTheOutcomeOfAWriteInDoubtOnceItIsKnown) {
    // The server takes the write but its answer is lost. The exception then carries a task for the
    // outcome, which stays pending until the entry leaves the queue.
    const auto inDoubt = [&](const QByteArray& method, const QString& name) {
        server.loseReply("* note/" + name);
        try {
            await(write(method, name, name.toUtf8()));
        } catch (const UnansweredWrite& doubt) {
            server.heal();
            return doubt.outcome();
        }
        ADD_FAILURE() << "no doubt for " << name.toStdString();
        // A finished task, so that a missing doubt is reported and the caller does not wait for
        // ever.
        return readyTask(HttpResponse());
    };

    const Task<HttpResponse> answered = inDoubt("POST", "answered");
    EXPECT_TRUE(answered.isPending()) << "nobody knows yet";
    replay();
    EXPECT_EQ(await(answered).status, 200);

    const Task<HttpResponse> refused = inDoubt("POST", "refused");
    refuse("* note/refused", 422);
    replay();
    EXPECT_EQ(failureOf(refused).status(), 422);

    const Task<HttpResponse> withdrawn = inDoubt("POST", "withdrawn");
    backend->offlineQueue().withdraw(backend->offlineQueue().pending().back().requestId);
    EXPECT_EQ(failureOf(withdrawn).kind(), HttpFailure::Kind::cancelled);

    // A newer value of the same path, sent by its caller, is what the backend holds now.
    const Task<HttpResponse> replaced = inDoubt("PUT", "replaced");
    await(write("PUT", "replaced", "newer"));
    EXPECT_EQ(await(replaced).status, 200);

    // What the caller sees of a write that the backend refused, or that it took, is no doubt.
    refuse("* note/plain", 422);
    EXPECT_THROW(
        {
            try {
                await(write("POST", "plain", "x"));
            } catch (const UnansweredWrite&) {
                ADD_FAILURE() << "an answer is no doubt";
            }
        },
        HttpFailure);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, ReplaysTenSecondsAfterTheStart) {
    queue("POST", "a", "1");
    restart();

    // 9999 ms and then 1 ms make exactly the ten seconds, so a run that starts early is caught as
    // well as one that starts late.
    clock.advance(9999ms);
    EXPECT_FALSE(backend->offlineQueue().isReplaying());
    clock.advance(1ms);
    settle();
    EXPECT_THAT(sent(), ElementsAre("1"));
}

TEST_F(OfflineQueueTest, ReplaysWhenTheComputerJoinsANetwork) {
    const auto plugged = std::make_shared<std::atomic<bool>>(false);
    const Connectivity connectivity(
        [plugged] { return *plugged ? QStringList{"10.0.0.2"} : QStringList{}; });
    settings.connectivity = &connectivity;
    restart();
    // Uses up the run that follows a start, which would otherwise send the write without any
    // change of network.
    clock.advance(10s);
    // The clock is moved by hand, so the next look at the network must have its timer set before
    // the advance, or the advance passes it by.
    ASSERT_TRUE(waitUntil([&] { return clock.untilNextTimer().has_value(); }));
    queue("POST", "a", "1");

    *plugged = true;
    clock.advance(3s);

    EXPECT_EQ(server.await("POST note/a").body, "1");
}

TEST_F(OfflineQueueTest, KeepsOnlyAnswerUploadsAfterAnHttpAnswer) {
    // Two kinds of write meet the same status. The note is dropped after each of these answers,
    // while the answer upload stays for 401, 408, 429 and the 5xx cases.
    for (const auto [status, kept] : {std::pair{400, false},
                                      {404, false},
                                      {401, true},
                                      {408, true},
                                      {429, true},
                                      {500, true},
                                      {503, true}}) {
        // Kept uploads pile up over the rounds, so the growth is compared: with 400 it is 0, with
        // 401 it is 1.
        const qsizetype before = pending().size();
        refuse("POST *", status, 2);
        failureOf(write("POST", "a", "1"));
        await(api->postV2StudentQuestionAnswers(numberedAnswer(status)));
        EXPECT_EQ(pending().size() - before, kept ? 1 : 0) << status;
    }
}

TEST_F(OfflineQueueTest, NeverQueuesWhatMustNotHappenLater) {
    server.goOffline();
    failureOf(api->postV2AuthAuthToken({.ticket = "DEMO-DEMO-DEMO-DEMO"}));
    failureOf(api->deleteUser());
    failureOf(api->postTextToSpeech({}));
    failureOf(api->postV2ExamComputerToken("1"));
    failureOf(api->postV2ExamComputerQuestionAnswer(numberedAnswer(1)));
    failureOf(api->postUserImage({"a.png", "bytes"}));

    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, DropsARefusedEntryAndGoesOn) {
    queue("POST", "a", "1");
    queue("POST", "b", "2");
    // A 409 is final, so the entry goes and the same run continues with "2", unlike a 401, which
    // stops it.
    refuse("POST note/a", 409);
    replay();

    EXPECT_THAT(sent(), ElementsAre("1", "2"));
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, DropsAReplayedEntryOnlyWhenTheBackendRefusesItForGood) {
    for (const auto [status, kept] : {std::pair{400, false},
                                      {403, false},
                                      {404, false},
                                      {409, false},
                                      {422, false},
                                      {401, true},
                                      {408, true},
                                      {429, true},
                                      {500, true},
                                      {503, true}}) {
        const QByteArray body = QByteArray::number(status);
        queue("POST", "a", body);
        refuse("POST note/a", status);
        replay();
        EXPECT_EQ(pending().contains(body), kept) << status;
        // The refusal was for one request, so a kept entry is taken now and the next round starts
        // with an empty queue.
        replay();
        EXPECT_THAT(pending(), IsEmpty()) << status;
    }
}

TEST_F(OfflineQueueTest, TriesEverLessOftenThroughAnHourOfRefusalsAndKeepsEveryWrite) {
    clock.advance(10s); // past the first run after the start
    settle();
    queue("POST", "a", "1");
    queue("POST", "b", "2");
    refuse("POST note/a", 503, stand_in::Fault::always);
    replay();

    std::vector<Milliseconds> waits;
    auto lastTry = clock.elapsed();
    for (auto spent = 0s; spent < 1h; spent += 1s) {
        clock.advance(1s);
        settle();
        // The first try ends no wait, so n waits belong to n + 1 tries. With one try and no wait 1
        // > 1 is false; the second try makes it 2 > 1 and its wait is recorded.
        if (std::ssize(sent()) > std::ssize(waits) + 1) {
            waits.push_back(clock.elapsed() - lastTry);
            lastTry = clock.elapsed();
        }
    }

    ASSERT_THAT(waits, SizeIs(Gt(10)));
    EXPECT_LE(waits.front(), 1min);
    EXPECT_TRUE(std::ranges::is_sorted(waits));
    // The wait grows up to five minutes and no further; since the loop moves in whole seconds, the
    // value can be compared exactly.
    EXPECT_EQ(waits.back(), 5min);
    EXPECT_THAT(sent(), Each(Eq("1"))) << "nothing overtakes the write that waits";
    EXPECT_THAT(pending(), ElementsAre("1", "2"));

    server.heal();
    await(api->getV2Languages());
    settle();
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_THAT(server.applied("* note/*"), SizeIs(2));
    const auto tries = server.received("POST note/a");
    for (const auto& request : tries)
        EXPECT_EQ(request.header("X-Request-ID"), tries.front().header("X-Request-ID"));
    EXPECT_EQ(tries.back().header("X-Request-Retry"), QString::number(tries.size()));
}

TEST_F(OfflineQueueTest, SendsWhatComesAtItsCapacityOnlyOnceAndLogsWhatIsLost) {
    // 64 << 10 is 65,536 bytes, which the log further down gives as 0.0625 MB.
    settings.queueCapacity = 64 << 10;
    restart();
    signIn();
    const LogCapture log;
    const auto numbered = [](int number) { return QByteArray::number(number).leftJustified(1000); };
    queue("PUT", "b", "old");
    server.goOffline();
    int given = 0;
    // The old PUT is the extra one: as long as writes are kept, the queue holds `given` + 1. The
    // first that is lost leaves it at `given` and ends the loop, so the last number was not kept
    // and `given` - 1 are delivered.
    while (given < 1000 && std::ssize(pending()) == given + 1)
        failureOf(write("POST", "a", numbered(++given)));
    ASSERT_GT(given, 20);
    EXPECT_THAT(log.text(), HasSubstr("holds all that it may (0.0625 MB)"));
    EXPECT_THAT(log.text(), HasSubstr("is lost"));

    server.heal();
    // Goes out directly and takes the queued "old" for the same path out of the queue, so the
    // replay sends the POSTs alone.
    await(write("PUT", "b", "new"));
    replay();

    EXPECT_THAT(pending(), IsEmpty());
    const auto delivered = server.received("POST note/a");
    ASSERT_THAT(delivered, SizeIs(given - 1));
    EXPECT_EQ(delivered.back().body, numbered(given - 1));
    EXPECT_THAT(server.received("PUT note/b"), ElementsAre(Field(&stand_in::Request::body, "new")))
        << "the old value, still queued, must not undo the new one";
    queue("POST", "c", "after");
    EXPECT_THAT(pending(), ElementsAre("after"));
}

/// Three pages of the database each, so that one soon finds too little room left.
QByteArray largeBody(int number) {
    return QByteArray::number(number).leftJustified(9000, '.');
}

class SmallQueueFileTest : public OfflineQueueTest {
protected:
    /// Queues writes during an outage until the file has refused one, which is the last.
    QByteArrayList fillUntilTheFileRefuses() {
        limitTo(64 << 10);
        const LogCapture log;
        server.goOffline();
        QByteArrayList given;
        // The loop stops after the write whose refusal SQLite has logged, so the last entry in
        // `given` is the one the file did not take. Ten bodies are the bound, and the check below
        // fails if no refusal came by then.
        while (given.size() < 10 && log.text().find("disk is full") == std::string::npos) {
            given.append(largeBody(int(given.size())));
            failureOf(write("POST", "a", given.back()));
        }
        EXPECT_THAT(log.text(), HasSubstr("database or disk is full"));
        return given;
    }
};

TEST_F(SmallQueueFileTest, KeepsInMemoryWhatTheFileRefusesAndTellsOnce) {
    const QByteArrayList given = fillUntilTheFileRefuses();
    EXPECT_EQ(pending().size(), given.size());
    // Compared as a bool, so that a mismatch does not print bodies of 9000 bytes.
    EXPECT_TRUE(pending() == given) << "a write that the file refused is still queued";
    // These find no room in memory either: the server gets just `given` in the end.
    for (int more = 0; more < 3; ++more)
        failureOf(write("POST", "b", largeBody(more)));
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{QueueWarning::Kind::unsaved},
                                        QueueWarning{QueueWarning::Kind::lostWhenFull}))
        << "each once, not for every write";

    server.heal();
    replay();
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_EQ(sent().size(), given.size());
    EXPECT_TRUE(sent() == given);
}

TEST_F(SmallQueueFileTest, NamesWhatOnlyMemoryHoldsUntilTheFileTakesIt) {
    const QByteArrayList given = fillUntilTheFileRefuses();
    ASSERT_THAT(given, SizeIs(Gt(1)));
    const auto unsaved = [this] {
        QByteArrayList bodies;
        for (const QueuedWrite& entry : backend->offlineQueue().unsaved())
            bodies.append(entry.request.body);
        return bodies;
    };
    EXPECT_EQ(unsaved(), QByteArrayList{given.back()}) << "the older ones are in the file";

    // The older entries arrive and leave room, and the next change hands the file the refused one.
    server.heal();
    // This fault does nothing but use up the first matches. With six entries given, five pass and
    // the sixth, the one that the file refused, meets the 503.
    server.inject("POST note/a", {.times = int(given.size()) - 1});
    refuse("POST note/a", 503, stand_in::Fault::always);
    replay();
    ASSERT_EQ(pending(), QByteArrayList{given.back()});
    EXPECT_THAT(unsaved(), IsEmpty());
}

TEST_F(SmallQueueFileTest, StoresWhatTheFileRefusedOnceThereIsRoom) {
    const QByteArrayList given = fillUntilTheFileRefuses();
    ASSERT_THAT(given, SizeIs(Gt(1)));
    // The older entries arrive and leave room; the refused one is not taken yet.
    server.heal();
    server.inject("POST note/a", {.times = int(given.size()) - 1}); // strikes, but harmlessly
    refuse("POST note/a", 503, stand_in::Fault::always);
    replay();
    ASSERT_EQ(pending(), QByteArrayList{given.back()});

    // Memory is lost here, so what is pending afterwards was read from the file.
    restart();
    EXPECT_EQ(pending(), QByteArrayList{given.back()}) << "it reached the file";
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(OfflineQueueTest, TellsOnceWhenTheFullQueueLosesWrites) {
    limitTo(64 << 10);
    server.goOffline();
    const auto fill = [this] {
        int given = 0;
        // Ends at the first write that is lost: `given` has counted it and the queue has not.
        while (given < 1000 && std::ssize(pending()) == given) {
            failureOf(write("POST", "a", QByteArray::number(++given).leftJustified(1000)));
        }
        ASSERT_GT(given, 20);
    };
    fill();
    failureOf(write("POST", "a", "lost too"));
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{QueueWarning::Kind::lostWhenFull}));

    // Once the queue has taken a write again, the next loss is news.
    server.heal();
    replay();
    ASSERT_THAT(pending(), IsEmpty());
    server.goOffline();
    fill();
    EXPECT_THAT(warnings(), ElementsAre(QueueWarning{QueueWarning::Kind::lostWhenFull}));
}

TEST_F(OfflineQueueTest, SendsAtOnceWhenSomebodyWaitsAlsoDuringAPause) {
    queue("POST", "a", "1");
    refuse("POST note/a", 503);
    replay();
    ASSERT_THAT(sent(), ElementsAre("1"));

    server.goOffline();
    // Completes without an error even though nothing could be sent, and the entry stays.
    await(backend->offlineQueue().sendNow());
    EXPECT_THAT(pending(), ElementsAre("1"));
    server.heal();
    // The clock has not moved since the 503, so the pause after it is still running and is passed
    // over.
    await(backend->offlineQueue().sendNow());
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("1", "1"));
}

TEST_F(OfflineQueueTest, NeverReplaysAnEntryInFlight) {
    server.inject("POST note/a", {.hold = true});
    const Task<HttpResponse> slow = write("POST", "a", "1");
    // The replay must start while the server already has the write, or there would be nothing in
    // flight to skip.
    server.await("POST note/a");
    replay();
    server.heal();
    await(slow);

    EXPECT_THAT(sent(), ElementsAre("1"));
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, ReusesOnlyTheNewestEntryOfAPathForAnIdenticalWrite) {
    // The second "on" equals the newest entry and joins it. The last one follows "off", so it must
    // stay an entry of its own, or the final value would be "off".
    for (const char* body : {"on", "on", "off", "on"})
        queue("PUT", "a", body);
    EXPECT_THAT(pending(), ElementsAre("on", "off", "on"));

    queue("POST", "b", "again");
    // The identical write takes over this entry, so it arrives once and under the queued ID
    // instead of a new one.
    const QByteArray requestId = backend->offlineQueue().pending().back().requestId;
    await(write("POST", "b", "again"));
    settle();
    EXPECT_THAT(server.received("POST note/b"), SizeIs(1));
    EXPECT_EQ(server.await("POST note/b").header("X-Request-ID"), requestId);
}

TEST_F(OfflineQueueTest, KeepsTheRequestIdThatAWriteBrings) {
    const auto post = [this] {
        return backend->http().send({.method = "POST",
                                     .path = ApiPath("note") / "a",
                                     .body = "1",
                                     .headers = {{"X-Request-ID", "given"}}});
    };
    // The server takes this first try and loses just the answer, so the replay and the repeat are
    // duplicates. The shared ID lets it apply the write once.
    server.loseReply("POST note/a");
    failureOf(post());
    server.heal();
    replay();
    await(post());

    for (const auto& request : server.received("POST note/a"))
        EXPECT_EQ(request.header("X-Request-ID"), QString("given"));
    EXPECT_THAT(server.received("POST note/a"), SizeIs(Ge(3))) << "the try, the replay, the repeat";
    EXPECT_THAT(server.applied("POST note/a"), SizeIs(1));
}

TEST_F(OfflineQueueTest, LetsNoOldValueOverwriteANewOne) {
    queue("PUT", "a", "old");
    queue("PUT", "b", "other");
    // Drops the queued PUT for the same path, and its success starts the replay of the rest.
    await(write("DELETE", "a", "new"));
    settle();

    EXPECT_THAT(sent(), ElementsAre("new", "other"));
}

TEST_F(OfflineQueueTest, SendsNoOldValueAfterANewOneThatIsStillUnderWay) {
    queue("PUT", "a", "old");
    queue("PUT", "b", "other");
    // With the answer held back, the replay runs before the outcome of the newer write is known.
    // The old value must stay behind even then, as it would arrive second and win.
    server.hold("DELETE note/a");
    const Task<HttpResponse> slow = write("DELETE", "a", "new");
    server.await("DELETE note/a");
    replay();
    server.heal();
    await(slow);
    settle();

    EXPECT_THAT(sent(), ElementsAre("new", "other"));
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, ReplaysAnEntryOnlyForItsAccountWithTheTokenOfTheDay) {
    queue("POST", "a", "1");
    api->signOut();
    replay();
    signIn(stand_in::account::newcomer);
    EXPECT_THAT(sent(), IsEmpty());

    // The token from the day of queueing is void now, so the arrival below shows that a replay
    // uses the current one.
    server.server().accounts().revokeTokens(stand_in::account::learner);
    signIn(stand_in::account::learner);
    EXPECT_EQ(server.await("POST note/a").account, stand_in::account::learner);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(OfflineQueueTest, SetsADamagedFileAsideAndGoesOnQueueing) {
    api.reset();
    backend.reset();
    const QString file = applicationSupportPath("offline_queue.sqlite");
    ASSERT_TRUE(writeFileAtomically(file, QByteArray(8192, 'x')));
    restart();
    queue("POST", "a", "1");
    // A second start shows that the new file stores entries too, not just memory.
    restart();

    EXPECT_THAT(pending(), ElementsAre("1"));
    EXPECT_TRUE(QFile::exists(file + ".damaged"));
}

/// Whether `part` holds entries of `whole` in the same order.
bool isInOrderWithin(const QByteArrayList& part, const QByteArrayList& whole) {
    // The search goes on behind the last match, so {1, 3} lies within {1, 2, 3} but {3, 1} does
    // not, and an entry that occurs twice in `part` needs two places in `whole`.
    auto next = whole.begin();
    for (const QByteArray& entry : part) {
        next = std::find(next, whole.end(), entry);
        if (next == whole.end())
            return false;
        ++next;
    }
    return true;
}

/// Takes away the mark of a file whose header counts its entries.
void markAsWrittenBeforeTheCount(const QString& file) {
    {
        // The inner block ends the handle before `removeDatabase`, since Qt requires that a
        // connection is no longer in use when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "unmarking");
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        ASSERT_TRUE(QSqlQuery("PRAGMA application_id = 0", database).isActive());
    }
    QSqlDatabase::removeDatabase("unmarking");
}

TEST_F(OfflineQueueTest, ReplaysWhatADamagedFileStillHoldsAndSaysHowMuchIsLost) {
    const QString file = applicationSupportPath("offline_queue.sqlite");
    // Three answers fill part of one page, whose header still counts them; sixty fill pages that
    // are gone entirely, which the file's header counts, unless it was written before it did.
    for (const auto [writes, counted, aside] :
         {std::tuple{3, true, ".damaged"}, {60, true, ".damaged-2"}, {60, false, ".damaged-3"}}) {
        QByteArrayList given;
        for (int number = 0; number < writes; ++number) {
            given.append(QByteArray::number(number).leftJustified(1000, '.'));
            queue("POST", "a", given.back());
        }
        api.reset();
        backend.reset();
        if (!counted)
            markAsWrittenBeforeTheCount(file);
        QFile damaged(file);
        // Cutting the file in half loses its later pages, and with them a part of the entries that
        // depends on the layout, so the checks below use bounds, not exact numbers.
        ASSERT_TRUE(damaged.resize(damaged.size() / 2));
        restart();

        const QByteArrayList recovered = pending();
        // If 25 of 60 come back, 35 are reported lost. Without the count in the header the queue
        // can say just that the number is unknown.
        const int lost = counted ? writes - int(recovered.size()) : QueueStore::kUncounted;
        EXPECT_THAT(warnings(), ElementsAre(QueueWarning{QueueWarning::Kind::unrecovered, lost}))
            << writes;
        // Otherwise it would come again with the next round's.
        backend->offlineQueue().confirmWarnings();
        EXPECT_TRUE(isInOrderWithin(recovered, given)) << writes;
        EXPECT_GE(recovered.size(), writes == 3 ? 1 : 20) << writes;
        EXPECT_TRUE(QFile::exists(file + aside)) << "every damaged file is kept";

        // The server's record runs on through the rounds, so this one's share starts here.
        const qsizetype before = sent().size();
        replay();
        EXPECT_THAT(pending(), IsEmpty());
        EXPECT_TRUE(sent().mid(before) == recovered) << writes;
    }
}

} // namespace
} // namespace quarn::test
