#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// One switch for each topic that the learner can be notified of.
struct NotificationSettingsTab {
    Element build(Context& context) const;
};

} // namespace quarn
