/*
 * Puts the compact language settings on a sign-in card, with a button that clears the pages and
 * opens the fetcher route, so that the start-up decision picks the next page.
 */
#include "app/screens/auth/different_language_screen.h"

#include "app/navigator/app_navigator.h"
#include "app/screens/auth/auth_background.h"
#include "app/screens/homepage/settings_tab/language_settings.h"
#include "intl_extractor/intl.h"
#include "ui/kit.h"

namespace quarn {

Element DifferentLanguageScreen::build(Context&) const {
    return AuthBackground{{AuthCard{Column{
        {.spacing = 16},
        Text{intl("Sprache wählen"), TextStyle::headlineMedium},
        LanguageSettingsContent{.compact = true},
        AuthButton{intl("Weiter"),
                   [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher); }},
    }}}};
}

} // namespace quarn
