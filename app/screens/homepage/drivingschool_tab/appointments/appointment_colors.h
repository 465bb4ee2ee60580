#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"

namespace quarn {

struct Theme;

/// The off-white of texts on the school's red, orange and green.
inline constexpr QRgb kOnSchoolColor = 0xFFFFFBFF;

struct AppointmentDisplayColors {
    QColor foreground;
    QColor background;
};

/// The colours of an entry's card: those of its state, unless the white label has others.
AppointmentDisplayColors displayColors(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school);

/// White wherever that can be told from `background` at all, else a shade of its own hue.
QColor foregroundFor(const QColor& background, const QColor& fallback);

/// The text colour on one of the school's level colours: `light`, unless the school has chosen
/// pastels, on which only a dark shade can be read.
QColor textOnLevelColor(const QColor& background,
                        const QColor& light = QColor::fromRgba(kOnSchoolColor));

} // namespace quarn
