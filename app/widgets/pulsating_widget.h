#pragma once

#include "ui/animation/animation.h"
#include "ui/tree/component.h"

namespace quarn {

/// Draws the eye to its child by a few pulses, once, a while after it appears.
struct PulsatingWidget {
    Milliseconds duration = 700ms;
    Milliseconds delay = 1500ms;
    int count = 3;
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
