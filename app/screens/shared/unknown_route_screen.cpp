/*
 * Builds a page with an app bar and a centred text that calls the page unknown and names the route
 * taken from `name`.
 */
#include "app/screens/shared/unknown_route_screen.h"

#include "app/widgets/page/simple_app_bar.h"
#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"

namespace quarn {

Element UnknownRouteScreen::build(Context&) const {
    const QString text = intl("Unbekannte Seite\n\n{value}", {{"value", name}});
    return Scaffold{.appBar = SimpleAppBar{},
                    .body = Center{Text{text, TextStyle::titleMedium, TextAlign::center}}};
}

} // namespace quarn
