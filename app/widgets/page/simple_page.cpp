/*
 * Provides the standard scrolling page with a title, and the heading for groups within it.
 */
#include "app/widgets/page/simple_page.h"

#include "app/widgets/app_theme.h"
#include "app/widgets/page/simple_app_bar.h"
#include "ui/kit.h"

namespace quarn {

Element SimplePage::build(Context&) const {
    // A floating button raises the bottom padding from 16 to 88, so the end of the content can
    // scroll clear of it.
    return Scaffold{.appBar = SimpleAppBar{.title = Text{title}},
                    .body = ScrollView{.padding = {16, 8, 16, floatingButton ? 88.0 : 16.0},
                                       .child = MaxWidth{child}},
                    .floatingButton = floatingButton};
}

Element SectionHeading::build(Context& context) const {
    return Padding{{16, 16, 16, 4}, Text{text, highlightStyle(context)}};
}

} // namespace quarn
