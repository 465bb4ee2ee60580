#pragma once

#include "app/screens/question/exam_question_result_data.h"
#include "ui/tree/component.h"

namespace quarn {

/// What became of a run: its score, its questions with their outcome, and what to do next.
struct QuestionResultScreen {
    ExamQuestionResultData data;
    bool isExam = false;
    /// It ended with its last question, not by leaving or by the countdown.
    bool finishedSession = false;
    /// For another try on an exam computer.
    List<V2ExamModel> examModels;
    int currentTry = 0;
    Ref<V2LearningSession> learningSession;

    StatePtr createState() const;
};

} // namespace quarn
