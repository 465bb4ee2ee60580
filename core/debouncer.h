#pragma once

#include "core/clock.h"

namespace quarn {

/// Runs an action at once when it is ready. After that it holds actions back until they have paused
/// for the interval, runs the last one and is ready again.
class Debouncer {
public:
    explicit Debouncer(Milliseconds interval) : m_interval(interval) {}
    Q_DISABLE_COPY_MOVE(Debouncer)

    void run(std::function<void()> action);
    /// Runs the action that is held back, if there is one, now.
    void flush();

private:
    Milliseconds m_interval;
    bool m_ready = true;
    std::function<void()> m_pending;
    Timer m_timer;
};

} // namespace quarn
