#pragma once

#include "app/screens/question/exam_question_result_data.h"

#include <vector>

namespace quarn {

class CatalogIndex;

struct ExamModelResult {
    Ref<V2ExamModel> examModel;
    qint64 points = 0;
    qint64 totalPoints = 0;

    /// The whole percentage; 0 for a module without points.
    int percent() const;
    bool reaches(int passMark) const { return totalPoints > 0 && percent() >= passMark; }
};

/// The score of a run.
struct ExamResult {
    int correctAnswers = 0;
    int wrongAnswers = 0;
    qint64 points = 0;
    qint64 totalPoints = 0;
    /// The points reached, of all there were and of those of the answered questions.
    int percent = 0;
    int answeredPercent = 0;
    /// By the modules' order.
    std::vector<ExamModelResult> examModelResults;

    static ExamResult calculate(const ExamQuestionResultData& run, const CatalogIndex& catalog);
};

} // namespace quarn
