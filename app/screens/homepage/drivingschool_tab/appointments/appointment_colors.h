#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"

namespace quarn {

struct Theme;

/// The off-white of texts on the school's red, orange and green, where it reads.
inline constexpr QRgb kOnSchoolColor = 0xFFFFFBFF;

struct AppointmentDisplayColors {
    QColor foreground;
    QColor background;
};

/// The colours of an entry's card: those of its state, unless the white label has others. The
/// text reads on the card at 4.5 : 1.
AppointmentDisplayColors displayColors(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school);

/// The label of a missed lesson: the school's red, with its text; turned round on a card of the
/// same red, where it would vanish.
AppointmentDisplayColors missedLabelColors(const QColor& red, const QColor& cardColor);

/// White where it reads on `background`, else a dark shade of its own hue; `fallback` on nothing.
QColor foregroundFor(const QColor& background, const QColor& fallback);

/// The text colour on one of the school's level colours: `light` where it reads, else the dark
/// shade of `foregroundFor`.
QColor textOnLevelColor(const QColor& background,
                        const QColor& light = QColor::fromRgba(kOnSchoolColor));

} // namespace quarn
