#pragma once

#include "ui/controls/field_frame.h"
#include "ui/theme/colors.h"

#include <cmath>

namespace quarn {

// What the logbook's screens have in common.

inline const FieldLook kFilledField{.kind = FieldKind::filled};
inline constexpr QColor kSystemRed = argb(0xFFFF3B30);

/// The corners of one of several cards that are stacked into a group.
inline Radii groupRadii(qsizetype index, qsizetype count) {
    return {index == 0 ? 12.0 : 4.0, index == count - 1 ? 12.0 : 4.0};
}

inline QString wholeKilometers(double kilometers) {
    return QString::number(std::llround(kilometers));
}

} // namespace quarn
