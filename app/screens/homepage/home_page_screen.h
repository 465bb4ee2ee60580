#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The home shell: the drawer, and beside it the chosen destination on a navigator of its own,
/// which ends with all its pages when another is chosen.
struct HomePageScreen {
    StatePtr createState() const;
};

} // namespace quarn
