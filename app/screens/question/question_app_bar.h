#pragma once

#include "core/notifier.h"
#include "ui/tree/element.h"

namespace quarn {

class ExamCountdown;
class QuestionRun;

/// The bar above a run: its countdown or its page dots, the bookmark and the options.
struct QuestionAppBar {
    const QuestionRun* run = nullptr;
    /// Only an exam has one.
    const ExamCountdown* countdown = nullptr;
    /// The page in view, a fraction during a swipe.
    const Observable<double>* pagePosition = nullptr;
    bool officialLayout = false;
    Callback onClose;

    Element build(Context& context) const;
};

} // namespace quarn
