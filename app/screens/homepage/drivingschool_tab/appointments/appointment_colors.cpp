#include "app/screens/homepage/drivingschool_tab/appointments/appointment_colors.h"

#include "app/models/extensions/driving_school.h"
#include "app/models/records/profile.h"
#include "app/widgets/records/record_colors.h"
#include "ui/theme/hct.h"
#include "ui/theme/theme.h"

#include <algorithm>

namespace quarn {
namespace {

/// Far below what WCAG asks of body text: schools want white on their colours.
constexpr double kMinContrast = 1.5;
/// Just under that of white on the default orange and green.
constexpr double kMinLevelContrast = 2;

AppointmentDisplayColors colorsOfState(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school) {
    using namespace V2DrivingSchoolExtension;
    const CardTheme cards = cardThemeOf(theme);
    const QColor light = argb(kOnSchoolColor);
    switch (entry.state) {
    case AppointmentState::done: return {light, green(school, cards)};
    case AppointmentState::missed: return {light, red(school, cards)};
    case AppointmentState::info: return {theme.colors.onSurface, Colors::transparent};
    case AppointmentState::open: break;
    }
    if (entry.courseLesson || entry.exam)
        return {light, mix(orange(school, cards), red(school, cards), 0.5)};
    return {light, orange(school, cards)};
}

} // namespace

AppointmentDisplayColors displayColors(const Appointment& entry, const Theme& theme,
                                       const V2DrivingSchool& school) {
    const V2WhiteLabelAppointmentsColorScheme scheme =
        school.whiteLabel ? *school.whiteLabel->appointmentsColorScheme
                          : V2WhiteLabelAppointmentsColorScheme{};
    const auto on = [&](const QColor& background, const QColor& foreground = {}) {
        return AppointmentDisplayColors{
            colorOr(foreground, foregroundFor(background, theme.colors.onSurface)), background};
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

QColor foregroundFor(const QColor& background, const QColor& fallback) {
    if (background.alpha() == 0)
        return fallback;
    if (contrastRatio(background, Colors::white) >= kMinContrast)
        return Colors::white;

    // Only a light background comes this far, so the search goes from dark to darker.
    const float hue = std::max(0.0F, background.hslHueF());
    const float saturation = std::clamp(background.hslSaturationF(), 0.3F, 0.8F);
    for (const float lightness : {0.15F, 0.0F}) {
        const QColor shade = QColor::fromHslF(hue, saturation, lightness, background.alphaF());
        if (contrastRatio(background, shade.toRgb()) >= kMinContrast)
            return QColor::fromRgba(shade.rgba());
    }
    return Colors::black;
}

QColor textOnLevelColor(const QColor& background, const QColor& light) {
    if (background.alpha() == 0 || contrastRatio(background, light) >= kMinLevelContrast)
        return light;
    const Hct color = Hct::fromColor(background);
    return Hct{color.hue, color.chroma, 20}.toColor();
}

} // namespace quarn
