/*
 * Builds the labelled, icon and floating buttons as a Pressable around a Box, so that input and
 * looks are kept apart. Each build first decides whether the button is active, then settles its
 * colours, and hands the same fill and foreground to both layers. The labelled and icon buttons
 * share buttonColors for this, while the floating button has its own rules.
 */
#include "ui/controls/buttons.h"

#include "ui/basic/text.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"
#include "ui/tree/environment.h"

namespace quarn {
namespace {

// An invalid colour means "none" in a finished set, and "use the standard" in a set of wishes.
struct ButtonColors {
    QColor fill;
    QColor foreground;
    QColor outline;
};

// Kinds without a fill or an outline leave it invalid, and buttonColors depends on that to tell
// what may be greyed out.
ButtonColors enabledColors(ButtonKind kind, const Theme& theme) {
    const ColorScheme& colors = theme.colors;
    switch (kind) {
    case ButtonKind::filled: return {.fill = colors.primary, .foreground = colors.onPrimary};
    case ButtonKind::tonal:
        return {.fill = colors.secondaryContainer, .foreground = colors.onSecondaryContainer};
    case ButtonKind::outlined: return {.foreground = colors.primary, .outline = theme.edgeColor()};
    case ButtonKind::elevated:
        return {.fill = colors.surfaceContainerLow, .foreground = colors.primary};
    case ButtonKind::text: break;
    }
    return {.foreground = colors.primary};
}

// Lays the caller's wishes over the colours of the kind, one by one. When disabled, the wishes
// only decide which parts exist; their actual colours are dropped.
ButtonColors buttonColors(ButtonKind kind, const Theme& theme, bool enabled,
                          const ButtonColors& wanted) {
    const ButtonColors standard = enabledColors(kind, theme);
    const ButtonColors colors{colorOr(wanted.fill, standard.fill),
                              colorOr(wanted.foreground, standard.foreground),
                              colorOr(wanted.outline, standard.outline)};
    if (enabled)
        return colors;
    // Greys what is there and adds nothing: a disabled text button still has no fill, whereas one
    // that was given a fill gets the grey container.
    const auto faded = [&theme](const QColor& color) {
        return color.isValid() ? theme.disabledContainerColor() : QColor();
    };
    return {faded(colors.fill), theme.disabledColor(), faded(colors.outline)};
}

/// Icon and label side by side, in the middle of whatever room the button has.
Element face(const Element& icon, const Element& label) {
    return Align{.child = Row{{.spacing = 8}, icon, label}, .widthFactor = 1, .heightFactor = 1};
}

} // namespace

template <ButtonKind kind>
Element Button<kind>::build(Context& context) const {
    // Being enabled is not enough without an action, and a long press alone counts as one. The
    // callbacks below are withheld by the same flag, so looks and behaviour agree.
    const bool active = enabled && (onTap || onLongPress);
    ButtonColors colors =
        buttonColors(kind, context.theme(), active, {color, foreground, border.color});
    // Replaces only the fill, and gives one even to kinds that have none; text and outline stay
    // grey.
    if (!active)
        colors.fill = colorOr(disabledColor, colors.fill);
    const double side = kind == ButtonKind::text ? 12 : 24;
    // Left, top, right, bottom. An icon before a label needs less room at its side: 16 in place of
    // 24, while a text button keeps its 12 since that is smaller already. A caller's own padding
    // replaces all of this and also lifts the least width of 64 below.
    const Insets standardPadding{icon && label ? std::min(side, 16.0) : side, 6, side, 6};

    return Pressable{
        .onTap = active ? onTap : nullptr,
        .onLongPress = active ? onLongPress : nullptr,
        .radii = radii,
        .ink = colors.foreground,
        .ground = colors.fill,
        .autofocus = autofocus,
        .focus = focus,
        .commits = commits,
        .tooltip = tooltip,
        .child = Constrained{
            .minWidth = padding ? 0.0 : 64.0,
            .minHeight = height,
            .child =
                Box{.color = colors.fill,
                    .radii = radii,
                    .border = {colors.outline, border.width},
                    .elevation = kind == ButtonKind::elevated && active ? 1.0 : 0.0,
                    .padding = padding.value_or(standardPadding),
                    .child = Styled{
                        .text = TextStyle::labelLarge.withColor(colors.foreground).merged(style),
                        .iconColor = colors.foreground,
                        .iconSize = 18,
                        .child = face(icon, label)}}}};
}

// The body of build is in this source file, so other files can link only the kinds listed here; a
// new ButtonKind needs its own line.
template struct Button<ButtonKind::filled>;
template struct Button<ButtonKind::tonal>;
template struct Button<ButtonKind::outlined>;
template struct Button<ButtonKind::text>;
template struct Button<ButtonKind::elevated>;

Element IconButton::build(Context& context) const {
    const bool active = enabled && (onTap || onLongPress);
    // These kinds have no fill of their own, so their icon can take on the colour of its
    // surroundings.
    const bool plain = kind == ButtonKind::text || kind == ButtonKind::outlined;
    const QColor inherited =
        colorOr(context.environment().iconColor, context.colors().onSurfaceVariant);
    // Left invalid for a filled kind or a toggle that is on, so that buttonColors falls back to
    // the foreground of the kind: primary for a plain one.
    const QColor standard = plain && !selected.value_or(false) ? inherited : QColor();
    // An explicit colour wins over the toggle state too, so such a button looks the same on and
    // off unless the caller changes it. No outline is asked for, which leaves that of the kind.
    const ButtonColors colors =
        buttonColors(kind, context.theme(), active, {background, colorOr(color, standard)});
    // With the defaults 24 + 2 * 8 = 40. The box has this fixed size, and the icon is centred in
    // it.
    const double side = iconSize + 2 * padding;

    // The Align keeps it round in a parent that stretches its children.
    return Align{.child = Pressable{.onTap = active ? onTap : nullptr,
                                    .onLongPress = active ? onLongPress : nullptr,
                                    .radii = kPill,
                                    .ink = colors.foreground,
                                    .ground = colors.fill,
                                    .focusable = focusable,
                                    .commits = commits,
                                    .tooltip = tooltip,
                                    .accessibility = {.name = tooltip, .checked = selected},
                                    .child = Box{.width = side,
                                                 .height = side,
                                                 .color = colors.fill,
                                                 .radii = kPill,
                                                 .border = {colors.outline},
                                                 .alignment = Alignment::center,
                                                 .child = Styled{.iconColor = colors.foreground,
                                                                 .iconSize = iconSize,
                                                                 .child = icon}}},
                 .widthFactor = 1,
                 .heightFactor = 1};
}

Element FloatingButton::build(Context& context) const {
    const Theme& theme = context.theme();
    const bool active = enabled && (onTap || onLongPress);
    // Unlike in buttonColors, the fill is always there, so an inactive button simply swaps both
    // colours for the theme's and ignores those it was given.
    const QColor ink =
        active ? colorOr(foreground, theme.colors.onPrimaryContainer) : theme.disabledColor();
    const QColor fill = active ? colorOr(color, theme.colors.primaryContainer)
                               : theme.colors.surfaceContainerHighest;
    // Used as the least width and height: an icon alone stays square, as it gets no padding, and a
    // label widens the button from there.
    const double side = compact ? 40 : 56;
    const Radii radii = compact ? 12 : 16;

    return Pressable{.onTap = active ? onTap : nullptr,
                     .onLongPress = active ? onLongPress : nullptr,
                     .radii = radii,
                     .ink = ink,
                     .ground = fill,
                     .tooltip = tooltip,
                     .child = Constrained{
                         .minWidth = side,
                         .minHeight = side,
                         .child = Box{.color = fill,
                                      .radii = radii,
                                      .elevation = active ? 3.0 : 0.0,
                                      .padding = label ? Insets{16, 8, 20, 8} : Insets{},
                                      .child = Styled{.text = TextStyle::labelLarge.withColor(ink),
                                                      .iconColor = ink,
                                                      .iconSize = 24,
                                                      .child = face(icon, label)}}}};
}

} // namespace quarn
