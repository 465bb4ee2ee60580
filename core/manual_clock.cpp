/*
 * Replaces the current clock with one whose elapsed time stands still between calls of `advance`.
 * Timers wait in a multimap ordered by due time and are held weakly, so an entry that nobody else
 * keeps is skipped.
 */
#include "core/manual_clock.h"

#include <QCoreApplication>

namespace quarn {

ManualClock::ManualClock() : ManualClock(*DateTime::tryParse(u"2025-03-12T09:00:00Z")) {}

ManualClock::ManualClock(DateTime start) : m_start(start.toLocal()), m_replaced(install(this)) {}

ManualClock::~ManualClock() {
    install(m_replaced);
}

DateTime ManualClock::now() const {
    return m_start + elapsed();
}

void ManualClock::advance(Milliseconds duration) {
    const Milliseconds end = elapsed() + duration;
    QCoreApplication::sendPostedEvents();
    while (!m_due.empty() && m_due.begin()->first <= end) {
        const auto due = m_due.extract(m_due.begin());
        const auto entry = due.mapped().lock();
        if (!entry || !entry->active)
            continue;
        // Time stands at the due moment while the action runs: with a 30 ms repeat, advancing by
        // 100 ms from 0 fires at 30, 60 and 90, then ends at 100.
        m_elapsed = due.key();
        entry->active = entry->repeats;
        if (entry->repeats)
            m_due.emplace(due.key() + entry->interval, entry);
        entry->action();
        QCoreApplication::sendPostedEvents();
    }
    m_elapsed = end;
}

void ManualClock::setNow(DateTime now) {
    // Offset by the time already elapsed, so that `now()` yields the given moment.
    m_start = now.toLocal() - elapsed();
}

std::optional<Milliseconds> ManualClock::untilNextTimer() const {
    for (const auto& [time, weak] : m_due) {
        if (const auto entry = weak.lock(); entry && entry->active)
            return time - elapsed();
    }
    return std::nullopt;
}

std::shared_ptr<Timer::Entry> ManualClock::schedule(Milliseconds interval) {
    auto entry = std::make_shared<Timer::Entry>();
    m_due.emplace(elapsed() + interval, entry);
    return entry;
}

} // namespace quarn
