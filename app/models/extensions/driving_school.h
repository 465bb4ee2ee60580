#pragma once

#include "app/models/extensions/compartments.h"

namespace quarn::V2DrivingSchoolExtension {

/// The name that the school's white label gives it, else its own.
QString displayName(const V2DrivingSchool& school);

// The school's traffic lights: the colours of its lowest, second and highest level, or fixed ones
// where it has no such level.

QColor red(const V2DrivingSchool& school, const CardTheme& theme);
QColor orange(const V2DrivingSchool& school, const CardTheme& theme);
QColor green(const V2DrivingSchool& school, const CardTheme& theme);

} // namespace quarn::V2DrivingSchoolExtension
