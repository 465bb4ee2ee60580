#pragma once

#include "app/screens/question/run/question_run.h"

namespace quarn {

class ReadAloud;

/// One page of a run, as its layout and its blocks need it.
struct ShownPage {
    QuestionRun* run = nullptr;
    int index = 0;
    /// In the current language; never empty.
    Ref<V2QuestionContent> content;
    /// In the learner's second language, if there is one.
    Ref<V2QuestionContent> secondContent;
    /// Null while nothing is to be read aloud.
    ReadAloud* readAloud = nullptr;

    const V2Question& question() const { return *run->pages()[index]; }
    bool isExam() const { return quarn::isExam(run->mode()); }
    bool isPreview() const { return run->mode() == QuestionScreenMode::quarnCorrectPreview; }
    bool isSelected(int position) const { return run->selection(index).value(position); }
    /// Whether right and wrong are to be seen, which in an exam they never are.
    bool showsVerdict() const { return !isExam() && run->isRevealed(index); }
};

} // namespace quarn
