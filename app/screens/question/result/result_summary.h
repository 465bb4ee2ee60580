#pragma once

#include "app/screens/question/result/exam_result.h"
#include "ui/tree/component.h"

namespace quarn {

/// A rating of a practice run, and how many of the given answers were right.
struct PracticeSummary {
    ExamResult result;

    Element build(Context& context) const;
};

/// Passed or failed, in words and for each module.
struct ExamSummary {
    ExamResult result;
    int passedPercentage = 0;

    Element build(Context& context) const;
};

} // namespace quarn
