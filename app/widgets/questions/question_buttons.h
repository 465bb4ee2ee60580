#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/element.h"

namespace quarn {

/// The lightbulb that shows a question's hint in a dialog.
struct HintIconButton {
    QString hint;

    Element build(Context& context) const;
};

/// The bookmark that marks a question for the learner, or takes the mark away.
struct SavedQuestionIconButton {
    Ref<V2Question> question;

    Element build(Context& context) const;
};

} // namespace quarn
