/*
 * Implements the clock on QTimer and the standard clocks. Clock::after and Clock::every get an
 * entry from schedule, fill in its action and hand it out inside a Timer, whose cancel clears the
 * active flag that the timeout checks before it calls the action. A shared pointer holds the
 * entry, and the entry's destructor stops the QTimer.
 */
#include "core/clock.h"

#include <QTimer>

#include <atomic>
#include <utility>

namespace quarn {
namespace {

struct SystemEntry : Timer::Entry {
    // The entry may die inside its own timeout, where the QTimer must not be deleted yet.
    ~SystemEntry() override {
        timer->stop();
        timer->deleteLater();
    }

    QTimer* timer = new QTimer;
};

class SystemClock : public Clock {
public:
    DateTime now() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::fromMicroseconds(sinceEpoch / 1us);
    }

    Milliseconds elapsed() const override {
        return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

protected:
    std::shared_ptr<Timer::Entry> schedule(Milliseconds interval) override {
        auto entry = std::make_shared<SystemEntry>();
        entry->timer->setTimerType(Qt::PreciseTimer);
        // A shared pointer here would make the entry own itself through its QTimer and never die.
        // The lock keeps it alive while its action runs, even if that action destroys the Timer.
        entry->timer->callOnTimeout([weak = std::weak_ptr(entry)] {
            const auto due = weak.lock();
            if (!due || !due->active)
                return;
            // Cleared before the call, so a one-shot timer already reads as inactive inside its
            // own action.
            due->active = due->repeats;
            if (!due->repeats)
                due->timer->stop();
            due->action();
        });
        entry->timer->start(interval);
        return entry;
    }
};

std::atomic<Clock*> installedClock = nullptr;

} // namespace

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

void Timer::cancel() {
    if (const auto entry = std::exchange(m_entry, {}))
        entry->active = false;
}

Clock& Clock::current() {
    static auto* const system = new SystemClock;
    Clock* const installed = installedClock;
    return installed ? *installed : *system;
}

Clock* Clock::install(Clock* clock) {
    return installedClock.exchange(clock);
}

Timer Clock::after(Milliseconds delay, std::function<void()> action) {
    auto entry = schedule(std::max(delay, 0ms));
    entry->action = std::move(action);
    return Timer(std::move(entry));
}

Timer Clock::every(Milliseconds interval, std::function<void()> action) {
    interval = std::max(interval, 1ms);
    auto entry = schedule(interval);
    entry->action = std::move(action);
    entry->interval = interval;
    entry->repeats = true;
    return Timer(std::move(entry));
}

Task<> Clock::delay(Milliseconds duration) {
    const Completer<> over;
    // The handle has to live across the wait: if it were dropped, the call would be cancelled and
    // the wait would never end.
    const Timer timer = after(duration, [over] { over.complete(); });
    co_await over.task();
}

} // namespace quarn
