#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The questions that the learner has marked.
struct SavedQuestionOverviewScreen {
    Element build(Context& context) const;
};

} // namespace quarn
