#pragma once

#include "core/clock.h"

#include <atomic>
#include <map>
#include <optional>

namespace quarn {

/// A clock that moves only when told to. It is the current clock for as long as it exists.
class ManualClock : public Clock {
public:
    /// Starts on Wednesday, 12 March 2025, at 10:00 in Vienna.
    ManualClock();
    explicit ManualClock(DateTime start);
    ~ManualClock() override;
    Q_DISABLE_COPY_MOVE(ManualClock)

    DateTime now() const override;
    Milliseconds elapsed() const override { return m_elapsed; }

    /// Fires the timers that fall due, in order, and lets waiting tasks go on after each.
    void advance(Milliseconds duration);
    /// Changes the time of day without any time passing, as setting the system's clock does.
    void setNow(DateTime now);
    /// How long it is until the next timer fires, if one is active.
    std::optional<Milliseconds> untilNextTimer() const;

protected:
    std::shared_ptr<Timer::Entry> schedule(Milliseconds interval) override;

private:
    DateTime m_start;
    std::atomic<Milliseconds> m_elapsed{};
    std::multimap<Milliseconds, std::weak_ptr<Timer::Entry>> m_due;
    Clock* m_replaced = nullptr;
};

} // namespace quarn
