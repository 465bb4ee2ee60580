#pragma once

#include "core/typed_number.h"

namespace quarn {

/// How the chosen language writes a number: English with a decimal point, the others with a
/// decimal comma. Every number that a person types is read by these.
NumberMarks numberMarks();

} // namespace quarn
