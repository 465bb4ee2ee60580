#pragma once

#include "core/notifier.h"
#include "ui/tree/component.h"

namespace quarn {

class QuestionRun;

/// Shows the current page of a run. Outside exams the pages can be swiped, and change with a short
/// transition if the learner likes animations.
struct QuestionPager {
    QuestionRun* run = nullptr;
    /// Is kept at the page in view, a fraction during a swipe.
    Observable<double>* position = nullptr;
    std::function<Element(int index)> page;

    StatePtr createState() const;
};

} // namespace quarn
