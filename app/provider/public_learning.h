#pragma once

#include "core/clock.h"

#include <QObject>

namespace quarn {

/// Public-PC mode: nothing of a visitor reaches the disk, and one who walks away is signed out.
namespace PublicLearning {

inline constexpr std::chrono::minutes kIdleLimit{15};

/// Looks for the marker file "public". The preferences must be open.
void initialize();
bool isActive();

} // namespace PublicLearning

/// Calls back every second once nobody has touched mouse, screen or keyboard for 15 minutes.
class InactivityWatch : public QObject {
public:
    explicit InactivityWatch(std::function<void()> onIdle);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void check() const;

    std::function<void()> m_onIdle;
    /// By the time of day, because the steady clock may rest while the PC sleeps.
    DateTime m_lastInput;
    Timer m_ticks;
};

} // namespace quarn
