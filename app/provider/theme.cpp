/*
 * Names the theme modes for display and reads and writes the preference for the school's look,
 * which the notifier does not cache.
 */
#include "app/provider/theme.h"

#include "intl_extractor/intl.h"

namespace quarn {
namespace {

constexpr BoolPreference kUseWhitelabel("theme_use_white_label", PreferenceKind::setting);

} // namespace

QString localized(AppThemeMode mode) {
    // Without a default label, compilers can warn when a new mode has no name here.
    switch (mode) {
    case AppThemeMode::system: return intl("System");
    case AppThemeMode::light: return intl("Hell");
    case AppThemeMode::dark: return intl("Dunkel");
    case AppThemeMode::darkOled: return intl("Dunkel (OLED)");
    }
    Q_UNREACHABLE();
}

bool ThemeUseWhitelabelPreferenceNotifier::value() const {
    return kUseWhitelabel.value().value_or(true);
}

void ThemeUseWhitelabelPreferenceNotifier::setThemePreference(bool useWhitelabel) {
    // Listeners ask `value` again, which reads the preference, so the write is started before they
    // are told.
    launch(kUseWhitelabel.set(useWhitelabel));
    notifyListeners();
}

} // namespace quarn
