#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/widgets/questions/answer.h"

namespace quarn {

/// A run that has ended.
struct ExamQuestionResultData {
    List<V2Question> questions;
    /// One for each question.
    QList<Answer> answers;
    /// The pass mark.
    int passedPercentage = 0;
};

} // namespace quarn
