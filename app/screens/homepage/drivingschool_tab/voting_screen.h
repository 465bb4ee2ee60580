#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Sends the learner's answer to the question that the teacher is showing in a course lesson.
struct VotingScreen {
    StatePtr createState() const;
};

} // namespace quarn
