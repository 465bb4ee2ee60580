#pragma once

#include "app/models/extensions/compartments.h"
#include "ui/theme/color_scheme.h"

namespace quarn {

struct Theme;

/// What the compartment, grade and school colours need of a theme:
/// `DrivingSchoolColors::gradeColor(*algorithm, percentage, cardThemeOf(theme))`.
CardTheme cardThemeOf(const Theme& theme);

namespace V2MaterialBridge {

/// A white label's colour texts as a scheme. A role that cannot be read becomes transparent; a
/// text role that does not read on its ground is darkened or lightened until it does.
ColorScheme toMaterial(const V2ColorScheme& texts, Brightness brightness = Brightness::light);

} // namespace V2MaterialBridge

} // namespace quarn
