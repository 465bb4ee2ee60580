#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// The face of the time picker, with a hand to drag. Hours from 12 on lie on an inner ring.
struct ClockDial {
    enum class Unit { hour, minute };

    Unit unit = Unit::hour;
    int value = 0;
    std::function<void(int)> onChanged;
    /// The hand has been let go.
    Callback onReleased;

    static constexpr double diameter = 256;

    Element build(Context& context) const;
};

} // namespace quarn
