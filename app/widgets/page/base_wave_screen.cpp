/*
 * Puts a wave header and the page's child into one scrolling stack, so that they move together
 * beneath the bar.
 */
#include "app/widgets/page/base_wave_screen.h"

#include "app/widgets/page/header_color.h"
#include "app/widgets/page/simple_app_bar.h"
#include "ui/controls/wave_header.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"
#include "ui/layout/stack.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/theme.h"

namespace quarn {

Element BaseWaveScreen::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const QColor ground = context.theme().scaffoldColor();
    // Light themes fall back to the primary colour if the scheme has no dimmed one. Dark themes
    // use the page's ground at an alpha of 220 out of 255, so a little of the header shows
    // through.
    const QColor backWave = context.theme().isLight()
                                ? colorOr(colors.primaryFixedDim, colors.primary)
                                : withAlpha(ground, 220);
    const WaveHeader header{.height = waveHeight,
                            .color = headerColor(colors),
                            .layers = {{backWave, 6000ms, 0.7}, {ground, 8000ms, 0.75}}};
    // The bar's white would be lost on the page once the header has scrolled away.
    const SimpleAppBar bar{.backgroundColor = Colors::transparent,
                           .lightForeground = true,
                           .scrolledUnderColor = header.color};
    // The body reaches behind the bar, so the child itself has to leave room at its top.
    return Scaffold{
        .appBar = bar,
        .body = ScrollView{.child = Stack{header, SizedBox{.width = kInfinite, .child = child}}},
        .extendBodyBehindAppBar = true};
}

} // namespace quarn
