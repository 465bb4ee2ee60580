/*
 * Holds the flag for the public mode, which a marker file decides at `initialize`, and measures
 * how long the application has gone without input. The watch compares the last input with the
 * limit on every tick and again just before it notes a new input.
 */
#include "app/provider/public_learning.h"

#include "core/paths.h"
#include "core/preferences/preference.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

namespace quarn {
namespace {

using namespace std::chrono_literals;

bool active = false;

bool isInput(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::Wheel ||
           type == QEvent::KeyPress || type == QEvent::TouchBegin;
}

} // namespace

void PublicLearning::initialize() {
    active = QFileInfo(applicationSupportPath("public")).isFile();
    if (active)
        Preference::switchToRamOnly();
}

bool PublicLearning::isActive() {
    return active;
}

InactivityWatch::InactivityWatch(std::function<void()> onIdle)
    : m_onIdle(std::move(onIdle)),
      m_lastInput(Clock::current().now()),
      m_ticks(Clock::current().every(1s, [this] { check(); })) {
    // Installed on the application object, the filter sees events before the objects that they are
    // meant for.
    QCoreApplication::instance()->installEventFilter(this);
}

bool InactivityWatch::eventFilter(QObject*, QEvent* event) {
    if (isInput(event->type())) {
        // The input that wakes the PC may come before the next tick, and from somebody else.
        check();
        // Must follow the check: noting the input first would shrink the idle time to nothing, and
        // a long absence would go unnoticed.
        m_lastInput = Clock::current().now();
    }
    // Never consumes the event, so input works as if nobody were watching.
    return false;
}

void InactivityWatch::check() const {
    // The callback does not reset `m_lastInput`, so it must bear being called again on each tick
    // until the next input.
    if (Clock::current().now() - m_lastInput > PublicLearning::kIdleLimit)
        m_onIdle();
}

} // namespace quarn
