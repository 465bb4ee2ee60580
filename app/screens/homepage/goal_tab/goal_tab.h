#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The learner's overall progress, recommended practice, the goal and the statistics.
struct GoalTab {
    StatePtr createState() const;
};

/// From asleep at 0 to a rocket at 100.
QString getEmojiForProgress(int progress);

} // namespace quarn
