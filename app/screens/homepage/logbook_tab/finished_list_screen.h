#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Congratulates on 1000 km in the open list, and offers the ways to reach the driving school.
struct FinishedListScreen {
    StatePtr createState() const;
};

} // namespace quarn
