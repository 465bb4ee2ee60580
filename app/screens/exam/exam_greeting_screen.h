#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// Welcomes the learner whose exam is about to start.
struct ExamGreetingScreen {
    QString name;
    List<V2ExamModel> examModels;
    Callback onStart;

    Element build(Context& context) const;
};

} // namespace quarn
