#pragma once

#include "core/notifier.h"
#include "ui/tree/component.h"

namespace quarn {

class ConfettiController : public Notifier {
public:
    void play() { notifyListeners(); }
};

/// Fills its space, and throws confetti from both lower corners each time the controller plays.
/// Lay it over a page with a `Stack`: the pointer passes through, and at rest it costs nothing.
struct Confetti {
    const ConfettiController* controller = nullptr;
    /// Decides how the pieces fly.
    quint32 seed = 1;

    StatePtr createState() const;
};

} // namespace quarn
