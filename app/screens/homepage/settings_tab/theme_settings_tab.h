#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The page "Design": theme, font, the question screen's options, and whose colours to use.
struct ThemeSettingsTab {
    Element build(Context& context) const;
};

} // namespace quarn
