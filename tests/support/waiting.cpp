/*
 * Runs the Qt event loop by hand, until a condition holds or just for what is pending, and carries
 * out deferred deletions on the way.
 */
#include "tests/support/waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace quarn::test {

using namespace std::chrono_literals;

bool waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(30s);
    // `WaitForMoreEvents` sleeps until something happens. Without this tick every 5 ms, an idle
    // loop would notice neither the deadline nor a condition that changes without an event.
    QTimer wakeUp;
    wakeUp.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves deferred deletions out, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quarn::test
