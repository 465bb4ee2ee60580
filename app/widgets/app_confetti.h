#pragma once

#include "app/navigator/store_access.h"
#include "ui/controls/confetti.h"

namespace quarn {

/// Throws confetti over the whole window, from both lower corners.
inline void playConfetti(const Context& context) {
    storeOf<ConfettiController>(context).play();
}

} // namespace quarn
