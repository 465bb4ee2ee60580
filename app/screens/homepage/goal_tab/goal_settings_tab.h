#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The page on which the goal is set. Every change is saved at once.
struct GoalSettingsTab {
    StatePtr createState() const;
};

/// "Lernziel setzen", at the right: opens that page.
struct SetGoalButton {
    Element build(Context& context) const;
};

} // namespace quarn
