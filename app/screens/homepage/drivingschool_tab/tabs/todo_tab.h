#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// What the learner still owes the school: money and documents.
struct StudentTodoTab {
    Element build(Context& context) const;
};

} // namespace quarn
