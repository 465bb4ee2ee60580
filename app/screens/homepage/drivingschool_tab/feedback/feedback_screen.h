#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Asks how the learner likes the app, and sends the answer.
struct FeedbackScreen {
    StatePtr createState() const;
};

} // namespace quarn
