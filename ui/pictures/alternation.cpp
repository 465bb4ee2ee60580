/*
 * Derives a flag from the wall clock; each notification needs a new reading of the value to arm
 * the next one.
 */
#include "ui/pictures/alternation.h"

#include <QCoreApplication>

namespace quarn {
namespace {

constexpr qint64 kTickMilliseconds = 500;

qint64 wallClock() {
    return Clock::current().now().millisecondsSinceEpoch();
}

} // namespace

Alternation::Alternation(QObject* parent)
    : Notifier(parent), m_firstTick((wallClock() + kTickMilliseconds - 1) / kTickMilliseconds) {}

bool Alternation::value() {
    const qint64 now = wallClock();
    if (!m_nextFlip.isActive()) {
        const Milliseconds rest(kTickMilliseconds - now % kTickMilliseconds);
        m_nextFlip = Clock::current().after(rest, [this] {
            m_nextFlip.cancel();
            notifyListeners();
        });
    }
    // Created at 1200 ms, the first tick is 3. A reading at 1300 gives -1 and one at 1500 gives 0,
    // both true; 2000 gives 1, which is false.
    const qint64 ticks = now / kTickMilliseconds - m_firstTick;
    return ticks == -1 || ticks % 2 == 0;
}

Alternation& alternationProvider() {
    // Becomes null when the application deletes its children, so a later call makes a new one.
    static QPointer<Alternation> shared;
    if (!shared)
        shared = new Alternation(QCoreApplication::instance());
    return *shared;
}

} // namespace quarn
