#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// How far a learner has come in one skill: a control for the latest recorded value, which unfolds
/// to all that were recorded. Without an action it only shows them.
struct TrainingCard {
    Ref<entity::EducationPathStepTrainingCardTopic> link;
    std::function<void(qint64)> onChanged;

    Element build(Context& context) const;
};

} // namespace quarn
