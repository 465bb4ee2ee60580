#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Asks what the feedback is about, where the school offers a choice, and then for the rating.
void startFeedback(Context& context);

} // namespace quarn
