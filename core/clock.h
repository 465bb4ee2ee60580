#pragma once

#include "core/date_time.h"
#include "core/failure.h"
#include "core/task.h"

#include <chrono>
#include <functional>
#include <memory>

namespace quarn {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// A scheduled call. It is cancelled when this handle is destroyed or overwritten, which the call
/// itself may do.
class [[nodiscard("a dropped timer never fires")]] Timer {
public:
    struct Entry {
        virtual ~Entry() = default;

        std::function<void()> action;
        Milliseconds interval{};
        bool repeats = false;
        bool active = true;
    };

    Timer() = default;
    explicit Timer(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    bool isActive() const { return m_entry && m_entry->active; }
    void cancel();

private:
    std::shared_ptr<Entry> m_entry;
};

/// The only source of time and timers, so that a test can put a `ManualClock` in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// The system's clock, unless a `ManualClock` exists.
    static Clock& current();

    /// The time of day, marked as local. It can jump; measure durations with `elapsed`.
    virtual DateTime now() const = 0;
    /// The steady time since some fixed moment.
    virtual Milliseconds elapsed() const = 0;

    Timer after(Milliseconds delay, std::function<void()> action);
    Timer every(Milliseconds interval, std::function<void()> action);
    Task<> delay(Milliseconds duration);

protected:
    /// Makes `clock` the current one (none: the system's) and returns the one that it replaces.
    static Clock* install(Clock* clock);

    /// A new entry that fires after `interval`, and again if it repeats, while it is active.
    virtual std::shared_ptr<Timer::Entry> schedule(Milliseconds interval) = 0;
};

class TimeoutFailure : public Failure {
public:
    TimeoutFailure() : Failure("No answer in time") {}
};

namespace detail {
template <class T>
Task<> completeWhenSettled(Task<T> task, Completer<bool> inTime) {
    co_await task.settled();
    inTime.complete(true);
}
} // namespace detail

/// The outcome of `task`, or a `TimeoutFailure` if it takes longer than `limit`.
template <class T>
Task<T> withTimeout(Task<T> task, Milliseconds limit) {
    if (!task.isDone()) {
        const Completer<bool> inTime;
        const Timer timer = Clock::current().after(limit, [inTime] { inTime.complete(false); });
        const Task<> watcher = detail::completeWhenSettled(task, inTime);
        if (!co_await inTime.task())
            throw TimeoutFailure();
    }
    co_return task.result();
}

} // namespace quarn
