#include "tests/support/journey/walk.h"

#include "app/provider/theme.h"
#include "intl_extractor/intl_localizations.h"

namespace quarn::test {

Walk::Walk() {
    const QString variant = qEnvironmentVariable("QUARN_VARIANT");
    if (variant == "dark") {
        platform.darkMode.set(true);
    } else if (variant == "small") {
        app.resize(400, 350);
    } else if (variant == "large") {
        app.resize(1920, 1080);
    } else if (variant == "oled") {
        app.onStarted = [this] {
            app.stores().get<ThemePreferenceNotifier>().setThemePreference(AppThemeMode::darkOled);
        };
    } else if (variant == "dyslexic") {
        app.onStarted = [this] {
            app.stores().get<FontPreferenceNotifier>().setFontPreference(AppFont::dyslexic);
        };
    } else if (variant == "croatian") {
        backend.ask("PATCH v2/student/language", QJsonObject{{"language_id", "hr"}});
        app.onStarted = [] { IntlLocalizations::setLocale("hr"); };
        app.onStarted(); // For the texts that a walk names before the application runs.
    }
}

} // namespace quarn::test
