/*
 * Wraps general controls in a fixed look: a tonal button for stacks, a ringed icon button, a pill
 * badge and a back arrow. Their build methods choose colours from the theme and leave the
 * behaviour to the wrapped control. Where a caller may set a colour, an invalid QColor stands for
 * the default.
 */
#include "ui/controls/simple_blocks.h"

#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {

using enum SimpleTonalButtonType;

// With three buttons, indexes 0, 1 and 2 give upper, middle and lower. A lone button is first and
// last at once, so it is tested for within the first case.
SimpleTonalButtonType tonalButtonTypeAt(qsizetype index, qsizetype count) {
    if (index == 0)
        return count == 1 ? single : upper;
    return index == count - 1 ? lower : middle;
}

Element SimpleTonalButton::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    const bool isLight = context.theme().isLight();
    const QColor fill = isLight ? colors.secondaryContainer : colors.primary;
    // Corners on the outside of the stack get 12, those facing a neighbour 4: upper gives 12 above
    // and 4 below, middle 4 twice, single 12 twice.
    const auto corner = [this](SimpleTonalButtonType outer) {
        return type == outer || type == single ? 12.0 : 4.0;
    };
    return SizedBox{
        .width = kInfinite,
        .child = TonalButton{.label = label,
                             .onTap = onTap,
                             .color = fill,
                             .foreground = isLight ? QColor() : colors.surface,
                             .disabledColor = withOpacity(fill, 0.52),
                             .height = height,
                             .radii = {corner(upper), corner(lower)},
                             .commits = commits},
    };
}

Element SimpleIconButton::build(Context&) const {
    return Padding{{4, 0},
                   Box{
                       .radii = kPill,
                       .border = {Colors::white},
                       .child = IconButton{.icon = icon,
                                           .tooltip = tooltip,
                                           .onTap = onTap,
                                           .color = Colors::white,
                                           .padding = 16},
                   }};
}

Element SimpleBadge::build(Context& context) const {
    const Theme& theme = context.theme();
    // On a dark theme the line is halfway between the card's colour and white.
    const QColor themeLine =
        theme.isDark() ? mix(theme.cardColor(), Colors::white, 0.5) : theme.colors.primary;
    const QColor line = borderColor.isValid() ? borderColor : themeLine;
    // A filled pill writes white where that reads on it.
    const QColor themeInk = filled           ? readableOn(line)
                            : theme.isDark() ? Colors::white
                                             : theme.colors.primary;
    // The ink for a filled pill is picked after the line is settled, so it suits a caller's
    // borderColor too; an explicit foreground overrides it.
    const QColor ink = foreground.isValid() ? foreground : themeInk;
    const Element pill = Box{
        .color = filled ? line : QColor(),
        .radii = kPill,
        .border = {line},
        .padding = padding,
        .child =
            Row{{.spacing = 2},
                when(icon, Icon{icon, ink, 14}),
                Text{.text = label, .style = TextStyle::bodySmall.withColor(ink), .maxLines = 1}},
    };
    // Without an action the pill stays a plain box and takes no presses.
    return onTap ? Pressable{.onTap = onTap, .radii = kPill, .child = pill} : pill;
}

Element DesktopCloseAction::build(Context& context) const {
    // The default action looks up the navigator at the time of the tap, and maybePop lets the page
    // refuse.
    return IconButton{.icon = Icons::arrowBack,
                      .tooltip = intl("Zurück"),
                      .onTap = onTap ? onTap : [&context] { context.navigator().maybePop(); },
                      .color = color.isValid() ? color : context.colors().primary};
}

} // namespace quarn
