#pragma once

#include "app/screens/question/overview/question_query.h"
#include "ui/tree/component.h"

namespace quarn {

/// A list of questions to browse, with the button that practises those listed at the moment.
struct QuestionOverviewScreen {
    QString title;
    List<V2Question> questions;
    bool showGradeCards = false;
    QString tagPrefix;
    QuestionSort initialSort = QuestionSort::progressAsc;

    Element build(Context& context) const;
};

} // namespace quarn
