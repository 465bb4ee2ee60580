#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// What the school has set for this exam computer, and the ways out of the kiosk.
struct ExamSettingsScreen {
    Element build(Context& context) const;
};

} // namespace quarn
