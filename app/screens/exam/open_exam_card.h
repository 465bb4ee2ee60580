#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// An exam that the school has scheduled. A tap leads, perhaps by way of the learner's birthday,
/// to the greeting and from there into the exam.
struct OpenExamCard {
    Ref<V2LearningSession> session;
    Callback onStarted;

    Element build(Context& context) const;
};

} // namespace quarn
