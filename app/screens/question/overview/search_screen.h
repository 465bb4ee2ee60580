#pragma once

#include "app/screens/question/exam_question_result_data.h"
#include "app/screens/question/overview/question_query.h"
#include "ui/scroll/scroll_controller.h"
#include "ui/tree/component.h"

namespace quarn {

/// A page of question cards that can be searched, filtered and sorted.
struct SearchScreen {
    QString title;
    List<V2Question> questions;
    /// In place of `questions`: those of a run, with what the learner answered.
    std::optional<ExamQuestionResultData> result;
    Element header;
    bool showGradeCards = false;
    /// Is given the questions that are listed at the moment.
    std::function<Element(const List<V2Question>& listed)> floatingButton;
    QString tagPrefix;
    QuestionSort initialSort = QuestionSort::progressAsc;
    ScrollController* scroll = nullptr;

    StatePtr createState() const;
};

} // namespace quarn
