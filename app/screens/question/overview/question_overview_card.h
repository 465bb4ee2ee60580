#pragma once

#include "app/models/records/fwd.h"
#include "app/widgets/questions/answer.h"
#include "ui/tree/component.h"

namespace quarn {

/// One question of a list. Expanded it shows its answers: the right ones, or the learner's.
struct QuestionOverviewCard {
    Ref<V2Question> question;
    /// What became of it, if the list is that of a run.
    std::optional<Answer> answer;
    Radii radii;
    QString heroTag;
    bool expanded = false;
    Callback onToggle;

    Element build(Context& context) const;
};

} // namespace quarn
