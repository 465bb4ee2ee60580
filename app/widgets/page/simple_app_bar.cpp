/*
 * Assembles the bar from a back action, a styled title, the page's actions and the window buttons,
 * all within a drag area. The background follows whether content is scrolled under the bar, and
 * its changes are animated. Route and scroll state are looked up as optional surroundings, so the
 * bar also builds without them.
 */
#include "app/widgets/page/simple_app_bar.h"

#include "app/widgets/page/window_caption.h"
#include "intl_extractor/intl.h"
#include "ui/animation/animated.h"
#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/controls/simple_blocks.h"
#include "ui/layout/flex.h"
#include "ui/layout/scaffold.h"
#include "ui/layout/sizing.h"
#include "ui/layout/toolbar.h"
#include "ui/navigation/navigator.h"
#include "ui/theme/icons.h"

namespace quarn {
namespace {

Element backAction(const SimpleAppBar& bar, Context& context) {
    const ActiveRoute* route = context.maybeOf<ActiveRoute>();
    // On the first page there is no back action, even if `onClose` is set. Watching the route
    // updates the bar when this changes.
    if (!route || context.watch(*route).isFirst())
        return {};
    return Padding{{8, 0, 0, 0},
                   DesktopCloseAction{bar.onClose, bar.lightForeground ? Colors::white : QColor()}};
}

/// The smallest that a title shrinks to in a narrow bar before it is cut off.
constexpr double kSmallestTitle = 16;
/// A title that says who signs or what is shown wraps rather than losing its end; the bar grows.
constexpr int kTitleLines = 3;

/// A bare text wraps to a few lines, and shrinks a little before it gives up its end.
Element styledTitle(const Element& title, const QColor& color) {
    // The type check is what makes the cast below valid. Other elements pass unchanged and only
    // inherit the style.
    Element shown = title;
    if (title.type() == &kElementType<Text>) {
        Text text = *static_cast<const Text*>(title.description());
        // Zero means that the page set no limit; one of its own is kept.
        if (text.maxLines == 0)
            text.maxLines = kTitleLines;
        // A text that already shrinks keeps its own smallest size.
        if (!text.shrinkToFit) {
            text.shrinkToFit = true;
            text.minSize = kSmallestTitle;
        }
        shown = text;
    }
    return Padding{{16, 0}, Styled{.text = TextStyle::titleLarge.withColor(color), .child = shown}};
}

QColor backgroundOf(const SimpleAppBar& bar, Context& context) {
    const ScrolledUnder* scrolled = context.maybeOf<ScrolledUnder>();
    const bool isOverContent = scrolled && context.watch(*scrolled).value();
    // The order matters: a valid `scrolledUnderColor` wins while content is under the bar, then
    // `backgroundColor`, and only without either does the elevation count. A bar with just a
    // `backgroundColor` therefore looks the same scrolled or not.
    if (isOverContent && bar.scrolledUnderColor.isValid())
        return bar.scrolledUnderColor;
    return colorOr(bar.backgroundColor,
                   context.colors().surfaceAtElevation(isOverContent ? bar.scrolledUnderElevation
                                                                     : bar.elevation));
}

} // namespace

Element SimpleAppBar::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const Element trailing =
        Styled{.iconColor = lightForeground ? Colors::white : colors.onSurfaceVariant,
               .child = Row{actions, Gap{8},
                            Align{Alignment::topRight, WindowButtons{lightForeground}, 1}}};
    const Element bar = WindowDragArea{
        Toolbar{.leading = backAction(*this, context),
                .title = styledTitle(title, lightForeground ? Colors::white : colors.onSurface),
                .trailing = trailing,
                .centerTitle = centerTitle}};
    // The finished bar is captured, so a step of the animation rebuilds only the coloured box
    // around it.
    return AnimatedColor{.color = backgroundOf(*this, context), .builder = [bar](QColor color) {
                             return Constrained{
                                 .minHeight = kHeight,
                                 .child = Box{.width = kInfinite, .color = color, .child = bar}};
                         }};
}

} // namespace quarn
