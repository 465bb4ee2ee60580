/*
 * Checks the tools for work that ends later: coroutine tasks, timers, a debouncer and a value with
 * listeners. While a ManualClock exists it serves as Clock::current(), so waits end only when a
 * test advances it. Tasks started from a QObject's member function, or launched with an owner,
 * live no longer than that object. The shared counter outlives the owners and shows how far a task
 * came.
 */
#include "core/debouncer.h"
#include "core/manual_clock.h"
#include "core/notifier.h"
#include "core/task.h"
#include "tests/support/log_capture.h"
#include "tests/support/waiting.h"

#include <QThread>

namespace quarn {
namespace {

using test::await;
using test::processEvents;
using testing::ElementsAre;
using testing::HasSubstr;

// A negative value makes the task fail, but only after the wait and not at the call.
Task<int> later(Milliseconds delay, int value) {
    co_await Clock::current().delay(delay);
    if (value < 0)
        throw Failure("negative");
    co_return value;
}

struct Store : QObject {
    Task<> write(int value) { written = co_await later(1s, value); }

    int written = 0;
};

struct Screen : QObject {
    // The counter is taken by value, so the coroutine holds a reference of its own and use_count()
    // reveals whether its frame still exists.
    Task<> save(Store* store, std::shared_ptr<int> steps) {
        co_await store->write(7);
        saved = true;
        ++*steps;
    }
    // After the delete only the parameter may be touched: it lives in the coroutine's frame, while
    // members are gone with the object.
    Task<> closeItself(std::shared_ptr<int> steps) {
        co_await later(1s, 0);
        delete this;
        ++*steps;
        co_await later(1s, 0);
        ++*steps;
    }

    bool saved = false;
};

class Tasks : public testing::Test {
protected:
    ManualClock clock;
    std::shared_ptr<int> steps = std::make_shared<int>(0);
};

TEST_F(Tasks, AreNotResumedOnceTheirOwnerIsGoneWhileTheStoreFinishesItsWrite) {
    Store store;
    auto screen = std::make_unique<Screen>();
    launch(screen->save(&store, steps));
    // The screen goes while it waits for the store. Its own task is dropped at once, but the write
    // belongs to the store and still ends at 1 s.
    screen.reset();
    EXPECT_EQ(steps.use_count(), 1) << "the cancelled task still holds its parameters";

    clock.advance(1s);
    EXPECT_EQ(*steps, 0);
    EXPECT_EQ(store.written, 7);
}

TEST_F(Tasks, StopAtTheNextWaitWhenTheyDestroyTheirOwnOwner) {
    // The code after the delete runs on to the next wait, which gives one step. The second would
    // come at 2 s and never does, although the clock goes to 5 s.
    launch((new Screen)->closeItself(steps));
    clock.advance(5s);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Tasks, KeepALaunchedLambdaAliveOnlyAsLongAsItsOwner) {
    auto owner = std::make_unique<QObject>();
    // A lambda coroutine reads its captures from the lambda object, so launch() must keep that
    // object for as long as the task runs. One step a second gives 3, and the seconds after the
    // owner's end add none.
    launch(owner.get(), [steps = steps]() -> Task<> {
        for (;;)
            *steps += co_await later(1s, 1);
    });
    clock.advance(3s);
    owner.reset();
    clock.advance(3s);
    EXPECT_EQ(*steps, 3);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Tasks, AreCancelledWhenWhatTheyAwaitCanNeverEnd) {
    auto completer = std::make_optional<Completer<>>();
    const auto waiter = whenAll(completer->task());
    // Without its completer the task can never end. It is then neither pending nor done, a third
    // state next to the two.
    completer.reset();
    EXPECT_FALSE(waiter.isPending());
    EXPECT_FALSE(waiter.isDone());
}

TEST_F(Tasks, CarryFailuresToWhoeverWaitsAndLogTheOthers) {
    const test::LogCapture log;
    {
        const auto awaited = later(1s, -1);
        clock.advance(1s);
        EXPECT_THROW(await(awaited), Failure);
    }
    EXPECT_EQ(log.text(), "");

    // Nobody awaits this one, so its failure goes to the log, unlike the one above.
    launch(later(1s, -1));
    clock.advance(1s);
    EXPECT_THAT(log.text(), HasSubstr("negative"));
}

TEST_F(Tasks, AreJoinedOnlyWhenAllHaveEnded) {
    const auto both = whenAll(later(2s, 1), later(1s, 2), readyTask());
    // The failure comes at 1 s, yet the joined task stays pending until the other one ends at 2 s.
    const auto failing = whenAll(std::vector{later(1s, -1), later(2s, 2)});
    clock.advance(1s);
    EXPECT_TRUE(both.isPending() && failing.isPending());
    clock.advance(1s);
    EXPECT_EQ(both.result(), std::tuple(1, 2, std::monostate()));
    EXPECT_THROW(failing.result(), Failure);
}

TEST_F(Tasks, TimeOut) {
    const auto quick = withTimeout(later(1s, 1), 2s);
    const auto slow = withTimeout(later(3s, 1), 2s);
    clock.advance(2s);
    EXPECT_EQ(quick.result(), 1);
    EXPECT_THROW(slow.result(), TimeoutFailure);
}

TEST_F(Tasks, AwaitSignalsAndWorkers) {
    QObject sender;
    const auto renamed = awaitSignal(&sender, &QObject::objectNameChanged);
    // A turn of the event loop alone must not end the wait; only the signal does.
    processEvents();
    EXPECT_TRUE(renamed.isPending());
    sender.setObjectName("new");
    EXPECT_TRUE(renamed.isDone());

    EXPECT_NE(await(runOnWorker([] { return QThread::currentThread(); })), sender.thread());
    EXPECT_THROW(await(runOnWorker([] { throw Failure("on the worker"); })), Failure);
}

TEST(Timers, FireInOrderAndMayCancelThemselves) {
    ManualClock clock;
    std::vector<Milliseconds> fired;
    Timer repeating;
    // Fires at 2 s and 4 s with the single timer at 3 s between them. The third entry makes it
    // cancel itself from within its own callback, so the rest of the minute stays quiet.
    repeating = clock.every(2s, [&] {
        fired.push_back(clock.elapsed());
        if (fired.size() == 3)
            repeating.cancel();
    });
    const Timer once = clock.after(3s, [&] { fired.push_back(clock.elapsed()); });
    clock.advance(1min);
    EXPECT_THAT(fired, ElementsAre(2s, 3s, 4s));
    EXPECT_FALSE(once.isActive());
}

TEST(Timers, OfTheSystemClockMayReplaceThemselves) {
    bool second = false;
    Timer timer;
    // The assignment replaces the timer whose callback is still running.
    timer = Clock::current().after(
        0ms, [&] { timer = Clock::current().after(0ms, [&] { second = true; }); });
    EXPECT_TRUE(test::waitUntil([&] { return second; }));
}

TEST(Debouncer, RunsTheFirstActionAtOnceAndThenTheLastOfABurst) {
    ManualClock clock;
    Debouncer debouncer(100ms);
    std::vector<int> ran;
    // The calls come at 0, 99 and 198 ms. The first runs at once, the third takes the place of the
    // second and starts the 100 ms anew, so it is due at 298 ms and the loop ends at 297.
    for (const int value : {1, 2, 3}) {
        debouncer.run([&ran, value] { ran.push_back(value); });
        clock.advance(99ms);
    }
    EXPECT_THAT(ran, ElementsAre(1));
    clock.advance(1ms);
    debouncer.run([&] { ran.push_back(4); });
    debouncer.run([&] { ran.push_back(5); });
    // Runs 5 without waiting, and the second that follows must not run it again.
    debouncer.flush();
    clock.advance(1s);
    EXPECT_THAT(ran, ElementsAre(1, 3, 4, 5));
}

TEST(Observable, TellsOnlyLivingListenersAndOnlyOfChanges) {
    Observable<int> value(1);
    const QObject first;
    auto second = std::make_unique<QObject>();
    std::vector<int> seen;
    // Destroys the other listener while the change is being announced, so the round under way has
    // to skip it. Setting 1 again is no change and calls nobody.
    value.listen(&first, [&] {
        seen.push_back(value.value());
        second.reset();
    });
    value.listen(second.get(), [] { FAIL() << "its owner is gone"; });
    value.set(1);
    value.set(2);
    value.unlisten(&first);
    value.set(3);
    EXPECT_THAT(seen, ElementsAre(2));
}

} // namespace
} // namespace quarn
