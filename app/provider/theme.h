#pragma once

#include "app/provider/choice_store.h"

namespace quarn {

enum class AppThemeMode { system, light, dark, darkOled };
enum class AppFont { byDefault, serif, dyslexic };

QString localized(AppThemeMode mode);

/// Whether the user wants the application light or dark.
class ThemePreferenceNotifier : public ChoiceStore<AppThemeMode, AppThemeMode::darkOled> {
public:
    ThemePreferenceNotifier() : ChoiceStore("theme_mode") {}
    void setThemePreference(AppThemeMode mode) { choose(mode); }
};

/// The typeface of all text.
class FontPreferenceNotifier : public ChoiceStore<AppFont, AppFont::dyslexic> {
public:
    FontPreferenceNotifier() : ChoiceStore("theme_font_mode") {}
    void setFontPreference(AppFont font) { choose(font); }
};

/// Whether the school's colours and logo take the place of the edition's. They do by default.
class ThemeUseWhitelabelPreferenceNotifier : public Notifier {
public:
    bool value() const;
    void setThemePreference(bool useWhitelabel);
};

} // namespace quarn
