#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

class QuestionRun;

/// One page of a run, with its keys, in the layout that suits the window. The run keeps what the
/// learner does on it; the page itself only keeps what it reads aloud.
struct QuestionPage {
    QuestionRun* run = nullptr;
    int index = 0;
    bool officialLayout = false;
    Ref<V2LearningSession> learningSession;
    Callback onExit;

    StatePtr createState() const;
};

} // namespace quarn
