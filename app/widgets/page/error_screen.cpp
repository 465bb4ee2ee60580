/*
 * Shows a failure as a card with its cause, the version and a button to start over; the screen
 * merely frames that card as a page.
 */
#include "app/widgets/page/error_screen.h"

#include "app/navigator/app_navigator.h"
#include "app/widgets/page/simple_app_bar.h"
#include "core/version.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/layout/flex.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"
#include "ui/scroll/scroll_view.h"

namespace quarn {

Element ErrorCard::build(Context& context) const {
    const TextStyle technical = TextStyle::bodySmall.withColor(context.colors().onSurfaceVariant);
    // The open pages are cleared first, so none that lacked its data remains to go back to. The
    // lambda captures nothing and does not depend on the card that is being removed.
    const auto reload = [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher); };
    return Card{
        .margin = {16, 0},
        .padding = 16,
        .child = Column{
            {.spacing = 8},
            Text{intl("Ups"), TextStyle::headlineSmall},
            Text{intl(
                "Ein Fehler ist aufgetreten. Dies soll so nicht passieren. Lade die App neu, um den Fehler eventuell zu beheben.")},
            Text{intl("Fehler") + ": " + message, technical},
            Text{QString("Version: %1\nBuild: %2").arg(applicationVersion()).arg(buildNumber()),
                 technical},
            Row{{.main = Main::end}, FilledButton{.label = intl("Neuladen"), .onTap = reload}}}};
}

// Scrolling keeps the button within reach when a long message outgrows the window.
Element ErrorScreen::build(Context&) const {
    return Scaffold{.appBar = SimpleAppBar{.title = Text{intl("Fehler")}},
                    .body = ScrollView{.child = MaxWidth{Padding{{0, 8}, ErrorCard{message}}}}};
}

} // namespace quarn
