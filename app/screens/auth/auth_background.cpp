/*
 * Builds the common look of the sign-in pages. `AuthBackground` lays a transparent scaffold over a
 * blurred picture and puts the page's children under a banner, in a column of limited width.
 * `StaggeredFadeIn` takes the place of the plain column when the page asks for an entrance.
 * Nothing here keeps state between builds; the results follow from the fields and, for the card,
 * from the window's width and the theme.
 */
#include "app/screens/auth/auth_background.h"

#include "app/widgets/page/app_banner.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/pictures/blurred_image.h"
#include "ui/controls/buttons.h"
#include "ui/controls/card.h"
#include "ui/controls/progress.h"
#include "ui/kit.h"

namespace quarn {

Element AuthBackground::build(Context&) const {
    const Element content = firstBuild ? Element(StaggeredFadeIn{children})
                                       : Element(Column{{.spacing = 16}, children});
    // The last gap is as high as the app bar. It counts as part of the centred column, so the
    // visible content sits half that height above the middle.
    return Stack{
        {.expand = true},
        BlurredImage{"assets/background.svg"},
        Scaffold{
            .appBar = SimpleAppBar{.backgroundColor = Colors::transparent,
                                   .lightForeground = true,
                                   .scrolledUnderElevation = 0},
            .body =
                ScrollView{
                    .padding = {16, 0, 16, 32},
                    .fillsViewport = true,
                    .child = Column{{.main = Main::center},
                                    AppBanner{},
                                    Gap{32},
                                    MaxWidth{content, contentWidth},
                                    Gap{SimpleAppBar::kHeight}},
                },
            .color = Colors::transparent,
        },
    };
}

Element AuthCard::build(Context& context) const {
    // The limit itself counts as wide: 599 gets the small padding, 600 the large one.
    const bool isNarrow = context.windowSize().width() < 600;
    return Card{.color = context.colors().surface,
                .radii = 28,
                .elevation = 6,
                .padding = isNarrow ? Insets(20, 24) : Insets(40, 36),
                .child = child};
}

Element AuthButton::build(Context&) const {
    return FilledButton{
        .label = label,
        .icon = when(busy, CircularProgress{.size = 18, .strokeWidth = 2}),
        .onTap = onTap,
        .enabled = !busy,
        .height = 48,
        .autofocus = autofocus,
        .commits = commits,
    };
}

Element StaggeredFadeIn::build(Context&) const {
    // The delay grows with the index: the first three children start after 0, 150 and 300 ms. An
    // empty child gets no animation around it.
    return Column{{.spacing = spacing}, each(children, [](const Element& child, int index) {
                      return when(child, FadeMoveIn{.delay = index * 150ms, .child = child});
                  })};
}

} // namespace quarn
