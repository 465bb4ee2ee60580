#pragma once

#include "app/screens/question/page/shown_page.h"
#include "ui/tree/element.h"

namespace quarn {

/// The plain look of the official exam, black on white in every theme.
struct OfficialExamLayout {
    ShownPage page;
    Ref<V2LearningSession> learningSession;
    Callback onExit;

    Element build(Context& context) const;
};

} // namespace quarn
