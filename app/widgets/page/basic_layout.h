#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/tree/context.h"

namespace quarn {

/// Shows a page in the school's light or dark theme, whatever the user has chosen.
struct BasicLayout {
    /// Without one the page follows the application.
    std::optional<Brightness> themeMode;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
