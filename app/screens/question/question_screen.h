#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/screens/question/question_screen_mode.h"
#include "ui/tree/component.h"

namespace quarn {

/// Runs a list of questions, as practice or as an exam, and then hands over to the result.
struct QuestionScreen {
    QuestionScreenMode mode = QuestionScreenMode::quarn;
    /// The modules of an exam; each adds to its time.
    List<V2ExamModel> examModels;
    List<V2Question> questions;
    /// Shuffles `questions` in place, for all who share the list. Exams keep their order.
    bool shuffle = false;
    /// Puts each additional question after its main question, and adds those that are missing.
    bool reorder = false;
    /// On an exam computer: how many attempts came before, and the session of the last one.
    int currentTry = 0;
    Ref<V2LearningSession> retryLearningSession;
    MappedLearningSessionType learningSessionType;
    /// On an exam computer: the scheduled session to start in place of a new one.
    Ref<V2LearningSession> learningSession;

    StatePtr createState() const;
};

/// Opens the run over the whole window.
void openQuestionScreen(const QuestionScreen& run);

} // namespace quarn
