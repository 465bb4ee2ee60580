/*
 * Wraps a page in a theme of a fixed brightness, or returns it untouched if none is set.
 */
#include "app/widgets/page/basic_layout.h"

#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/theme.h"
#include "app/widgets/app_theme.h"
#include "ui/tree/environment.h"
#include "ui/tree/watch.h"

namespace quarn {

Element BasicLayout::build(Context& context) const {
    if (!themeMode)
        return child;
    Stores& stores = context.of<Stores>();
    // Watching both preferences rebuilds the page when either changes, in addition to the updates
    // `Watch` takes from the API store.
    watchStore<ThemeUseWhitelabelPreferenceNotifier>(context);
    watchStore<FontPreferenceNotifier>(context);
    const auto themeOf = *themeMode == Brightness::dark ? darkTheme : lightTheme;
    return Watch{stores.api(), [&stores, themeOf] { return themeOf(stores); },
                 [child = child](const Theme& theme) { return Themed{theme, child}; }};
}

} // namespace quarn
