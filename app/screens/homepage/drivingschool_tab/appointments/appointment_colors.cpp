#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"
#include "app/widgets/records/record_colors.h"
#include "ui/theme/hct.h"
#include "ui/theme/theme.h"

#include <algorithm>

namespace quarn {
namespace {

/// A dark shade of the colour's own hue, for text on it where white cannot be read.
QColor shadeOf(const QColor& background) {
    const float hue = std::max(0.0F, background.hslHueF());
    const float saturation = std::clamp(background.hslSaturationF(), 0.3F, 0.8F);
    return QColor::fromHslF(hue, saturation, 0.15F).toRgb();
}

AppointmentDisplayColors colorsOfState(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school) {
    using namespace V2DrivingSchoolExtension;
    const CardTheme cards = cardThemeOf(theme);
    const auto on = [](const QColor& background) {
        return AppointmentDisplayColors{textOnLevelColor(background), background};
    };
    switch (entry.state) {
    case AppointmentState::done: return on(green(school, cards));
    case AppointmentState::missed: return on(red(school, cards));
    case AppointmentState::info: return {theme.colors.onSurface, Colors::transparent};
    case AppointmentState::open: break;
    }
    if (entry.courseLesson || entry.exam)
        return on(mix(orange(school, cards), red(school, cards), 0.5));
    return on(orange(school, cards));
}

} // namespace

AppointmentDisplayColors displayColors(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school) {
    const V2WhiteLabelAppointmentsColorScheme scheme =
        school.whiteLabel ? *school.whiteLabel->appointmentsColorScheme
                          : V2WhiteLabelAppointmentsColorScheme{};
    // A school's own text colour is taken where it can be read. A card lies on the page.
    const auto on = [&](const QColor& background, const QColor& foreground = {}) {
        const QColor seen = alphaBlend(background, theme.scaffoldColor());
        if (foreground.isValid() &&
            contrastRatio(alphaBlend(foreground, seen), seen) >= kTextContrast)
            return AppointmentDisplayColors{foreground, background};
        return AppointmentDisplayColors{
            background.alpha() == 0 ? theme.colors.onSurface : foregroundFor(seen, {}), background};
    };
    if (scheme.useLessonSpecificColors && entry.state == AppointmentState::done)
        return on(mix(argb(0xFFBDBDBD), Colors::grey, 0.5));
    if (scheme.useLessonSpecificColors && entry.state == AppointmentState::missed)
        return on(colorsOfState(entry, theme, school).background);
    if (!entry.backgroundColor.isValid())
        return colorsOfState(entry, theme, school);
    return on(scheme.harmonizeColors ? harmonize(entry.backgroundColor, theme.colors.primary)
                                     : entry.backgroundColor,
              entry.foregroundColor);
}

AppointmentDisplayColors missedLabelColors(const QColor& red, const QColor& cardColor) {
    const QColor ink = textOnLevelColor(red);
    return cardColor == red ? AppointmentDisplayColors{red, ink}
                            : AppointmentDisplayColors{ink, red};
}

QColor foregroundFor(const QColor& background, const QColor& fallback) {
    return background.alpha() == 0 ? fallback : readableOn(background, shadeOf(background));
}

QColor textOnLevelColor(const QColor& background, const QColor& light) {
    return background.alpha() == 0 ? light : readableOn(background, shadeOf(background), light);
}

} // namespace quarn
