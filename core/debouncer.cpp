/*
 * Restarts the wait with each held action, since assigning the new timer cancels the old one, and
 * keeps only the latest.
 */
#include "core/debouncer.h"

#include <utility>

namespace quarn {

void Debouncer::run(std::function<void()> action) {
    if (std::exchange(m_ready, false)) {
        action();
        return;
    }
    m_pending = std::move(action);
    m_timer = Clock::current().after(m_interval, [this] { flush(); });
}

void Debouncer::flush() {
    if (!m_pending)
        return;
    m_timer.cancel();
    m_ready = true;
    std::exchange(m_pending, {})();
}

} // namespace quarn
