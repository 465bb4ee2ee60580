#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The learner's first chat, which is the one with the school.
struct StudentMessagesTab {
    Element build(Context& context) const;
};

} // namespace quarn
