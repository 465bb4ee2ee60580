#pragma once

#include <QObject>

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

namespace quarn {

template <class T = void>
class Task;

namespace detail {

/// How a result is stored: `void` as an empty value.
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// Everything about a task that does not depend on the type of its result.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    bool isDone() const { return m_status == Status::done; }
    bool isPending() const { return m_status == Status::pending; }

    void start(std::coroutine_handle<> frame);
    /// Keeps the task running without a holder, until it ends or `owner` (if any) is destroyed.
    void bindTo(const QObject* owner);
    void suspendUntil(TaskState& awaited);
    void fail(std::exception_ptr failure) { m_failure = std::move(failure); }
    void finish();
    /// Like `finish`, but those who wait go on in a later turn of the event loop.
    void finishLater();
    void cancel();
    void rethrowFailure();

private:
    enum class Status { pending, done, cancelled };

    void resume();
    void resumeWaiters();
    void release();

    Status m_status = Status::pending;
    bool m_running = false;
    bool m_observed = false;
    std::coroutine_handle<> m_frame;
    std::exception_ptr m_failure;
    std::vector<std::weak_ptr<TaskState>> m_waiters;
    std::shared_ptr<TaskState> m_self;
    QMetaObject::Connection m_ownerConnection;
};

template <class T>
struct ResultState : TaskState {
    std::optional<Stored<T>> result;
};

template <class T>
struct PromiseResult {
    void return_value(T value) { state->result.emplace(std::move(value)); }
    ResultState<T>* state = nullptr;
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    ResultState<void>* state = nullptr;
};

template <class T>
class Promise : public PromiseResult<T> {
public:
    Promise() = default;
    template <std::derived_from<QObject> Owner>
    explicit Promise(const Owner& owner, const auto&...) : m_owner(&owner) {}

    Task<T> get_return_object() {
        auto created = std::make_shared<ResultState<T>>();
        this->state = created.get();
        created->start(std::coroutine_handle<Promise>::from_promise(*this));
        if (m_owner)
            created->bindTo(m_owner);
        return Task<T>(std::move(created));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Finish : std::suspend_always {
            void await_suspend(std::coroutine_handle<>) noexcept { state->finish(); }
            TaskState* state;
        };
        return Finish{{}, this->state};
    }
    void unhandled_exception() { this->state->fail(std::current_exception()); }

private:
    const QObject* m_owner = nullptr;
};

/// Awaits the end of a task without taking its result or its failure.
struct Settled {
    bool await_ready() const { return state->isDone(); }
    template <class U>
    void await_suspend(std::coroutine_handle<Promise<U>> waiter) const {
        waiter.promise().state->suspendUntil(*state);
    }
    void await_resume() const {}

    TaskState* state;
};

void detach(const std::shared_ptr<TaskState>& state);

} // namespace detail

/// Work that waits: a coroutine on the UI thread that starts at once and yields a `T` or throws.
///
/// A member coroutine of a QObject (or one whose first parameter is a reference to a QObject)
/// belongs to that object. It runs to its end even if nobody waits any longer, so closing a screen
/// cancels no write of a store; and it is cancelled when the object is destroyed. Every other
/// coroutine belongs to whoever holds its task, and is cancelled when the last holder lets go.
///
/// A cancelled task is never resumed: its locals are destroyed, and the tasks that await it are
/// cancelled too. A failure that nobody awaits is logged. Copies refer to the same work.
template <class T>
class [[nodiscard("await it or launch it")]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : m_state(std::move(state)) {}

    /// Whether it has yielded its result or failed.
    bool isDone() const { return m_state->isDone(); }
    /// Whether it has neither ended nor been cancelled.
    bool isPending() const { return m_state->isPending(); }
    /// Cancels it for all holders. Does nothing once it has ended.
    void cancel() const { m_state->cancel(); }
    /// `co_await task.settled()` waits for its end, however it ends.
    detail::Settled settled() const { return {m_state.get()}; }

    /// The result of a task that is done; throws its failure. A move-only result is handed out
    /// once.
    T result() const {
        m_state->rethrowFailure();
        if constexpr (std::copy_constructible<T>)
            return *m_state->result;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*m_state->result);
    }

    auto operator co_await() const {
        struct Awaiter : detail::Settled {
            T await_resume() const { return task.result(); }
            Task task;
        };
        return Awaiter{settled(), *this};
    }

private:
    template <class U>
    friend void launch(Task<U> task);

    std::shared_ptr<detail::ResultState<T>> m_state;
};

/// Lets `task` run to its end although nobody holds it.
template <class T>
void launch(Task<T> task) {
    detail::detach(task.m_state);
}

namespace detail {

template <class T>
Task<> awaitOnBehalfOf(const QObject&, Task<T> task) {
    co_await task;
}

template <class Coroutine>
Task<> callOnBehalfOf(const QObject&, Coroutine coroutine) {
    co_await coroutine();
}

/// Shared by the copies of a `Completer`; cancels a task that nobody can complete any more.
struct CompletionGuard {
    explicit CompletionGuard(std::shared_ptr<TaskState> state) : state(std::move(state)) {}
    ~CompletionGuard() { state->cancel(); }
    Q_DISABLE_COPY_MOVE(CompletionGuard)

    std::shared_ptr<TaskState> state;
};

Task<> runOnThreadPool(std::function<void()> work);

} // namespace detail

/// Holds `task` for as long as `owner` lives.
template <class T>
void launch(const QObject* owner, Task<T> task) {
    launch(detail::awaitOnBehalfOf(*owner, std::move(task)));
}

/// Calls a coroutine lambda and keeps its captures alive until it ends or `owner` is destroyed.
template <std::invocable Coroutine>
void launch(const QObject* owner, Coroutine coroutine) {
    launch(detail::callOnBehalfOf(*owner, std::move(coroutine)));
}

/// Ends a task from a callback. The first outcome counts, and those who wait go on in a later turn
/// of the event loop. If every copy is destroyed first, the task is cancelled.
template <class T = void>
class Completer {
public:
    Task<T> task() const { return Task<T>(m_state); }
    bool isCompleted() const { return !m_state->isPending(); }

    void complete() const
        requires std::is_void_v<T>
    {
        complete({});
    }
    void complete(detail::Stored<T> value) const {
        if (isCompleted())
            return;
        m_state->result.emplace(std::move(value));
        m_state->finishLater();
    }
    void fail(std::exception_ptr failure) const {
        if (isCompleted())
            return;
        m_state->fail(std::move(failure));
        m_state->finishLater();
    }
    void fail(const std::derived_from<std::exception> auto& failure) const {
        fail(std::make_exception_ptr(failure));
    }

private:
    std::shared_ptr<detail::ResultState<T>> m_state = std::make_shared<detail::ResultState<T>>();
    std::shared_ptr<detail::CompletionGuard> m_guard =
        std::make_shared<detail::CompletionGuard>(m_state);
};

/// A task that is already done.
Task<> readyTask();
template <class T>
Task<T> readyTask(T value) {
    co_return std::move(value);
}

/// Waits until all tasks have ended; then yields their results or throws the first one's failure.
template <class... T>
Task<std::tuple<detail::Stored<T>...>> whenAll(Task<T>... tasks) {
    (co_await tasks.settled(), ...);
    const auto resultOf = []<class U>(const Task<U>& task) -> detail::Stored<U> {
        if constexpr (std::is_void_v<U>)
            return task.result(), std::monostate{};
        else
            return task.result();
    };
    co_return std::tuple<detail::Stored<T>...>{resultOf(tasks)...};
}

Task<> whenAll(std::vector<Task<>> tasks);
template <class T>
Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks)
        co_await task.settled();
    std::vector<T> results;
    for (const Task<T>& task : tasks)
        results.push_back(task.result());
    co_return std::move(results);
}

/// Waits for the next emission of a Qt signal. Is cancelled when the sender is destroyed first.
template <class Sender, class Signal>
Task<> awaitSignal(const Sender* sender, Signal signal) {
    const Completer<> emitted;
    QObject::connect(
        sender, signal, sender, [emitted] { emitted.complete(); }, Qt::SingleShotConnection);
    return emitted.task();
}

/// Runs `work` on a pool thread and yields its result here. `work` must own all that it touches.
template <std::invocable Work>
Task<std::invoke_result_t<Work>> runOnWorker(Work work) {
    using Result = std::invoke_result_t<Work>;
    const auto job = std::make_shared<Work>(std::move(work));
    if constexpr (std::is_void_v<Result>) {
        co_await detail::runOnThreadPool([job] { (*job)(); });
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await detail::runOnThreadPool([job, result] { result->emplace((*job)()); });
        co_return std::move(**result);
    }
}

} // namespace quarn
