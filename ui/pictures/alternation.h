#pragma once

#include "core/clock.h"
#include "core/notifier.h"

namespace quarn {

/// A flag that flips on the half seconds of the wall clock, so that all pictures which alternate,
/// such as a blinking traffic light, do so in step.
class Alternation : public Notifier {
public:
    explicit Alternation(QObject* parent = nullptr);

    /// Reading it asks for a notification at the next flip: without readers no timer runs.
    bool value();

private:
    /// Counted in half seconds since the epoch.
    qint64 m_firstTick;
    Timer m_nextFlip;
};

Alternation& alternationProvider();

} // namespace quarn
