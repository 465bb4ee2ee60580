#pragma once

#include "ui/theme/icon_data.h"

/// Every Material icon, its name in lowerCamelCase: `Icons::directionsCar`, `Icons::infoOutline`.
/// A C++ keyword ends in an underscore (`Icons::delete_`, `Icons::public_`), a name that starts
/// with a digit begins with n (`Icons::n360`). The build writes the list from the font's package.
namespace quarn::Icons {
#include "ui/theme/icon_constants.inc"

/// Newer than the font, so `paintIcon` draws it itself.
inline constexpr IconData forklift{0xF0000};
} // namespace quarn::Icons
