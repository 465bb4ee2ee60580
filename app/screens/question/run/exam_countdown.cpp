/*
 * Counts down to a fixed end time, so late ticks do not prolong an exam.
 */
#include "app/screens/question/run/exam_countdown.h"

namespace quarn {

// Two modules give 3601 seconds, or 7201 with a voice assistant.
std::chrono::seconds examTimeLimit(qsizetype modules, bool withVoiceAssistant) {
    return modules * (withVoiceAssistant ? 60min : 30min) + 1s;
}

// The timer is the last member, so its ticks find the end and the callback in place.
ExamCountdown::ExamCountdown(std::chrono::seconds limit, std::function<void()> onExpired)
    : m_end(Clock::current().now() + limit),
      m_onExpired(std::move(onExpired)),
      m_ticks(Clock::current().every(1s, [this] { tick(); })) {}

QString ExamCountdown::remainingText() const {
    // Rounded, so that a tick that comes a little early or late skips no second.
    const auto remaining = std::chrono::round<std::chrono::seconds>(m_end - Clock::current().now());
    // The last tick comes after the end and would otherwise show a negative time.
    const qint64 seconds = std::max(remaining, 0s).count();
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

void ExamCountdown::tick() {
    notifyListeners();
    if (Clock::current().now() > m_end) {
        // Stops first, so the callback is not called again by a later tick.
        stop();
        m_onExpired();
    }
}

} // namespace quarn
