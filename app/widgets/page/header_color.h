#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/colors.h"

namespace quarn {

/// The primary colour as a ground for white. That of a dark scheme is usually too pale for this,
/// and gives way to its container; a school's pale colour is deepened until white reads on it.
inline QColor headerColor(const ColorScheme& colors) {
    const bool isTooPale = colors.brightness == Brightness::dark && !isDarkColor(colors.primary);
    const QColor ground = isTooPale && isDarkColor(colors.primaryContainer)
                              ? colors.primaryContainer
                              : colors.primary;
    return legibleOn(ground, Colors::white);
}

} // namespace quarn
