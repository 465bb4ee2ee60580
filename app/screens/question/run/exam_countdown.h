#pragma once

#include "core/clock.h"
#include "core/notifier.h"

namespace quarn {

/// Half an hour for each module, twice that with a voice assistant, and a second to settle in.
std::chrono::seconds examTimeLimit(qsizetype modules, bool withVoiceAssistant);

/// The clock of an exam. Notifies every second until the time is up.
class ExamCountdown : public Notifier {
public:
    ExamCountdown(std::chrono::seconds limit, std::function<void()> onExpired);

    /// Such as "9:05".
    QString remainingText() const;
    void stop() { m_ticks.cancel(); }

private:
    void tick();

    DateTime m_end;
    std::function<void()> m_onExpired;
    Timer m_ticks;
};

} // namespace quarn
