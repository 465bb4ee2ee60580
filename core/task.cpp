/*
 * Drives the life of a coroutine: it starts, waits for other tasks, and ends or is cancelled,
 * after which its frame is destroyed. A waiting task stands in the awaited one's `m_waiters` as a
 * weak reference, so waiting keeps nobody alive. An end resumes the waiters, a cancellation
 * cancels them in turn. Pool work joins this through a future watcher, whose signal brings the
 * result back to the waiting coroutine.
 */
#include "core/task.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace quarn {
namespace detail {
namespace {

/// How many jobs run at once. Two keep the UI thread free for parsing and decoding; every further
/// thread kept its own pool of freed memory in the C library, so that a long session grew by a
/// tenth and more while holding no more than it did after its first minutes.
constexpr int kWorkers = 2;

QThreadPool& workers() {
    static QThreadPool& pool = []() -> QThreadPool& {
        QThreadPool& global = *QThreadPool::globalInstance();
        // Only ever lowers the limit: a global pool of one thread keeps one. Other users of the
        // global pool share it.
        global.setMaxThreadCount(std::min(kWorkers, global.maxThreadCount()));
        return global;
    }();
    return pool;
}

} // namespace

TaskState::~TaskState() {
    // Set first, so that a `cancel` set off by the frame's locals returns before
    // `shared_from_this`, which throws during destruction.
    m_status = Status::cancelled;
    if (m_frame)
        std::exchange(m_frame, {}).destroy();
    if (m_failure && !m_observed)
        logError("A task failed and nobody was waiting for it: " + describeFailure(m_failure));
}

void TaskState::start(std::coroutine_handle<> frame) {
    m_frame = frame;
    m_running = true;
}

void TaskState::bindTo(const QObject* owner) {
    // An ended task must not hold itself: `release` has already run, and nothing would break the
    // cycle.
    if (!isPending())
        return;
    m_self = shared_from_this();
    if (owner)
        m_ownerConnection = QObject::connect(owner, &QObject::destroyed, [this] { cancel(); });
}

void TaskState::suspendUntil(TaskState& awaited) {
    m_running = false;
    if (!isPending())
        release(); // It was cancelled while it ran.
    else if (awaited.isPending())
        awaited.m_waiters.push_back(weak_from_this());
    else
        cancel();
}

void TaskState::finish() {
    // `release` may drop the last other reference, through `m_self` or the frame's locals.
    const auto self = shared_from_this();
    m_running = false;
    if (isPending())
        m_status = Status::done;
    release();
    resumeWaiters();
}

void TaskState::finishLater() {
    m_status = Status::done;
    const auto self = shared_from_this();
    release();
    if (!m_waiters.empty()) {
        // Waiters go on after the callback has returned, so they may destroy the object whose
        // signal completed the task.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] { self->resumeWaiters(); }, Qt::QueuedConnection);
    }
}

void TaskState::cancel() {
    if (!isPending())
        return;
    const auto self = shared_from_this();
    const auto waiters = std::exchange(m_waiters, {});
    m_status = Status::cancelled;
    // A running frame cannot be destroyed under its own feet; `suspendUntil` or `finish` releases
    // it at its next stop.
    if (!m_running)
        release();
    for (const auto& waiter : waiters) {
        if (const auto state = waiter.lock())
            state->cancel();
    }
}

void TaskState::rethrowFailure() {
    Q_ASSERT(isDone());
    m_observed = true;
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void TaskState::resume() {
    if (!isPending())
        return;
    m_running = true;
    m_frame.resume();
}

void TaskState::resumeWaiters() {
    for (const auto& waiter : std::exchange(m_waiters, {})) {
        if (const auto state = waiter.lock())
            state->resume();
    }
}

void TaskState::release() {
    const auto self = std::exchange(m_self, {});
    QObject::disconnect(m_ownerConnection);
    if (m_frame)
        std::exchange(m_frame, {}).destroy();
}

void detach(const std::shared_ptr<TaskState>& state) {
    state->bindTo(nullptr);
}

Task<> runOnThreadPool(std::function<void()> work) {
    struct Job {
        QPromise<void> promise;
        std::exception_ptr failure;
    };
    const auto job = std::make_shared<Job>();
    QFutureWatcher<void> watcher;
    // Connected before the future is set, so that even a job that ends at once is noticed.
    const Task<> finished = awaitSignal(&watcher, &QFutureWatcher<void>::finished);
    watcher.setFuture(job->promise.future());
    job->promise.start();
    workers().start([job, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // Kept for the waiting side, as no exception may leave a pool thread's job. It is
            // written before `finish` and read only after the signal.
            job->failure = std::current_exception();
        }
        job->promise.finish();
    });
    co_await finished;
    if (job->failure)
        std::rethrow_exception(job->failure);
}

} // namespace detail

Task<> readyTask() {
    co_return;
}

Task<> whenAll(std::vector<Task<>> tasks) {
    // Waits for all before any failure is thrown. If the first and third fail, the first is thrown
    // and the third stays unobserved here.
    for (const Task<>& task : tasks)
        co_await task.settled();
    for (const Task<>& task : tasks)
        task.result();
}

} // namespace quarn
