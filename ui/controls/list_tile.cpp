/*
 * Lays out list rows and makes them controls where they have an action. The plain tile does the
 * sizing, the colouring and the wrapping in a pressable. The switch, checkbox and radio rows only
 * fill in such a tile with a mark, a tap handler and a role, so the whole row acts as the control.
 * They keep no state: the value shown is the one the owner passes in.
 */
#include "ui/controls/list_tile.h"

#include "ui/basic/box.h"
#include "ui/basic/text.h"
#include "ui/controls/toggles.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/theme.h"

namespace quarn {

Element ListTile::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    // Stays invalid for an ordinary tile, whose title and quieter parts then take their own
    // colours. If set, it colours them all alike. Disabled outranks selected, and a selected tile
    // prefers its own `foreground` to the primary colour.
    const QColor forced = !enabled   ? context.theme().disabledColor()
                          : selected ? colorOr(foreground, colors.primary)
                                     : foreground;
    const QColor strong = colorOr(forced, colors.onSurface);
    const QColor quiet = colorOr(forced, colors.onSurfaceVariant);
    // Icons take the quiet colour in every slot, even beside a title in the strong one. An empty
    // slot yields no styled element.
    const auto styled = [&quiet](const Element& slot, const TextStyle& style, const QColor& ink) {
        return when(slot, Styled{.text = style.withColor(ink), .iconColor = quiet, .child = slot});
    };

    // At least 56 high, or 68 with a subtitle; dense tiles have 44 and 56. Taller contents still
    // make the tile grow.
    const Element tile = Constrained{
        .minHeight = (dense ? 44.0 : 56.0) + (subtitle ? 12 : 0),
        .child = Box{
            .color = color,
            .radii = radii,
            .padding = padding,
            .child = Row{
                {.spacing = 16},
                styled(leading, TextStyle::labelLarge, quiet),
                Expanded{Column{
                    styled(title, dense ? TextStyle::bodyMedium : TextStyle::bodyLarge, strong),
                    styled(subtitle, dense ? TextStyle::bodySmall : TextStyle::bodyMedium, quiet),
                }},
                styled(trailing, TextStyle::bodyMedium, quiet),
            }}};
    // A disabled tile goes on to the pressable even without actions, so that it keeps its
    // accessibility description.
    if (enabled && !onTap && !onLongPress)
        return tile;

    Accessibility described = accessibility;
    // Set only when true, so that a value given by the caller is otherwise left alone.
    if (selected)
        described.selected = true;
    return Pressable{.onTap = enabled ? onTap : nullptr,
                     .onLongPress = enabled ? onLongPress : nullptr,
                     .radii = radii,
                     .ink = strong,
                     .accessibility = described,
                     .child = tile};
}

Element SwitchListTile::build(Context&) const {
    const bool enabled = bool(onChanged);
    return ListTile{.leading = leading,
                    .title = title,
                    .subtitle = subtitle,
                    .trailing = SwitchMark{value, enabled},
                    .onTap = toggling(value, onChanged),
                    .enabled = enabled,
                    .dense = dense,
                    .radii = radii,
                    .padding = padding,
                    .accessibility = {.role = Role::toggle, .checked = value}};
}

Element CheckboxListTile::build(Context&) const {
    const bool enabled = bool(onChanged);
    // The box and `leading` trade places: whichever does not stand before the title goes after it.
    const Content box = CheckboxMark{value, enabled};
    return ListTile{.leading = boxFirst ? box : leading,
                    .title = title,
                    .subtitle = subtitle,
                    .trailing = boxFirst ? leading : box,
                    .onTap = toggling(value, onChanged),
                    .enabled = enabled,
                    .dense = dense,
                    .radii = radii,
                    .padding = padding,
                    .accessibility = {.role = Role::checkBox, .checked = value}};
}

// For the chosen row an empty callback stands in for `onTap`. With none at all, the enabled tile
// would come back without its pressable, and the radio role would be lost.
Element RadioListTile::build(Context&) const {
    const bool enabled = bool(onTap);
    return ListTile{.leading = RadioMark{selected, enabled},
                    .title = title,
                    .subtitle = subtitle,
                    .trailing = trailing,
                    // The chosen row stays enabled, but a tap on it chooses nothing new.
                    .onTap = selected && enabled ? Callback([] {}) : onTap,
                    .enabled = enabled,
                    .dense = dense,
                    .radii = radii,
                    .padding = padding,
                    .accessibility = {.role = Role::radioButton, .checked = selected}};
}

} // namespace quarn
