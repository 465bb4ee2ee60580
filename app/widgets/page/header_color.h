#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/colors.h"

namespace quarn {

/// The primary colour as a ground for white. That of a dark scheme is usually too pale for this,
/// and gives way to its container.
inline QColor headerColor(const ColorScheme& colors) {
    const bool isTooPale = colors.brightness == Brightness::dark && !isDarkColor(colors.primary);
    return isTooPale && isDarkColor(colors.primaryContainer) ? colors.primaryContainer
                                                             : colors.primary;
}

} // namespace quarn
