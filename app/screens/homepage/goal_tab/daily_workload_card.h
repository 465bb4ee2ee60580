#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The card "Tagespensum": today's right answers against those that the goal asks for.
struct DailyWorkloadCard {
    Radii radii = 12;

    Element build(Context& context) const;
};

} // namespace quarn
