#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The learner's cars and companions with what was driven with each, and the L17 application.
struct L17SettingsTab {
    Element build(Context& context) const;
};

} // namespace quarn
