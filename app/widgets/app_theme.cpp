/*
 * Builds the application's themes from what the stores hold at the moment of the call. The light
 * and dark variants both go through chosenTheme into themeOf, which settles the colours first and
 * then adds the font; currentTheme merely decides between the two. Nothing is cached here, so a
 * changed preference takes effect only once a theme is built again.
 */
#include "app/widgets/app_theme.h"

#include "app/models/records/profile.h"
#include "app/platform/platform.h"
#include "app/provider/api_provider.h"
#include "app/provider/exam.h"
#include "app/provider/flavors.h"
#include "app/provider/stores.h"
#include "app/provider/theme.h"
#include "app/widgets/records/record_colors.h"
#include "ui/theme/text_style.h"
#include "ui/tree/context.h"

namespace quarn {
namespace {

Ref<V2ColorScheme> brandColors(Stores& stores, Brightness brightness, bool useWhiteLabel) {
    const bool light = brightness == Brightness::light;
    const ApiProvider& api = stores.api();
    const auto& ofSchool = light ? api.lightColorScheme() : api.darkColorScheme();
    // A school may have a scheme for one brightness only: with just a light one, the dark theme
    // falls through to the edition's colours.
    if (ofSchool && useWhiteLabel)
        return ofSchool;
    const auto& edition = F::drivingSchool();
    if (!edition || !edition->whiteLabel)
        return {};
    return light ? edition->whiteLabel->lightColorScheme : edition->whiteLabel->darkColorScheme;
}

FontChoice fontOf(AppFont font) {
    switch (font) {
    case AppFont::byDefault: return FontChoice::standard;
    case AppFont::serif: return FontChoice::serif;
    case AppFont::dyslexic: return FontChoice::dyslexic;
    }
    Q_UNREACHABLE();
}

Theme chosenTheme(Stores& stores, Brightness brightness) {
    return themeOf(stores, brightness, stores.get<ThemeUseWhitelabelPreferenceNotifier>().value());
}

} // namespace

Theme themeOf(Stores& stores, Brightness brightness, bool useWhiteLabel) {
    const Ref<V2ColorScheme> brand = brandColors(stores, brightness, useWhiteLabel);
    const ColorScheme colors = brand ? V2MaterialBridge::toMaterial(*brand, brightness)
                                     : ColorScheme::standard(brightness);
    // The OLED variant reworks whichever colours won, brand or standard, but leaves a light theme
    // alone even while darkOled is chosen.
    const bool isOled = brightness == Brightness::dark &&
                        stores.get<ThemePreferenceNotifier>().value() == AppThemeMode::darkOled;
    return {.colors = isOled ? colors.toOled() : colors,
            .font = fontOf(stores.get<FontPreferenceNotifier>().value())};
}

Theme lightTheme(Stores& stores) {
    return chosenTheme(stores, Brightness::light);
}

Theme darkTheme(Stores& stores) {
    return chosenTheme(stores, Brightness::dark);
}

Theme currentTheme(Stores& stores) {
    const AppThemeMode mode = stores.get<ThemePreferenceNotifier>().value();
    // Modes other than system and light count as dark, darkOled included.
    const bool dark = mode == AppThemeMode::system ? stores.platform().darkMode.value()
                                                   : mode != AppThemeMode::light;
    // An activated Exam overrules both the user and the system with the light theme.
    return dark && !Exam::activated ? darkTheme(stores) : lightTheme(stores);
}

TextStyle highlightStyle(const Context& context) {
    return TextStyle::titleSmall.withColor(context.colors().primary);
}

QColor navigationBarColor(const ColorScheme& colors) {
    return colors.surfaceAtElevation(3);
}

} // namespace quarn
