/*
 * Builds a small rounded label that can act as a button, a toggle or a removable entry. Its
 * colours come from enabled and selected, the content is laid out in one row, and the whole
 * becomes pressable only if onTap is set.
 */
#include "ui/controls/chip.h"

#include "intl_extractor/intl.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/input/pressable.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/theme/icons.h"

namespace quarn {

Element Chip::build(Context& context) const {
    const Theme& theme = context.theme();
    // Unset and false look the same; they differ only in the role given below.
    const bool isOn = selected.value_or(false);
    const QColor onFill =
        enabled ? theme.colors.secondaryContainer : theme.disabledContainerColor();
    // A given colour stays in every state, even when disabled.
    const QColor fill = colorOr(color, isOn ? onFill : QColor());
    const QColor ink = !enabled ? theme.disabledColor()
                                : colorOr(foreground, isOn ? theme.colors.onSecondaryContainer
                                                           : theme.colors.onSurfaceVariant);
    // The tick takes the place of the icon while the chip is on.
    const Content leading = isOn ? Content(Icons::check) : icon;
    // Named for its chip: a row of them would otherwise read as the same button again and again.
    const Element remove = when(
        onDelete, IconButton{.icon = Icons::close,
                             .tooltip = intl("{label} entfernen", {{"label", label.plainText()}}),
                             .onTap = onDelete,
                             .enabled = enabled,
                             .iconSize = 18,
                             .padding = 3});

    // The remove button is 18 + 2 * 3 = 24 high, and with 4 above and below it just fits the least
    // height of 32. An outline is drawn only where there is no fill.
    const Element chip = Constrained{
        .minHeight = 32,
        .child =
            Box{.color = fill,
                .radii = radii,
                .border = {fill.isValid() ? QColor() : theme.edgeColor()},
                .padding = {leading ? 8.0 : 12.0, 4, remove || trailing ? 6.0 : 12.0, 4},
                .child = Styled{.text = TextStyle::labelLarge.withColor(ink),
                                .iconColor = ink,
                                .iconSize = 18,
                                .child = Row{{.spacing = 6}, leading, label, trailing, remove}}}};
    // Without onTap the chip itself is no control, but its remove button still works.
    if (!onTap)
        return Tooltip{tooltip, chip};
    // The role asks whether selected is set, not whether it is true, so a toggle that is off is
    // still a check box.
    return Pressable{
        .onTap = enabled ? onTap : nullptr,
        .radii = radii,
        .ink = ink,
        .ground = fill,
        .tooltip = tooltip,
        .accessibility = {.role = selected ? Role::checkBox : Role::button, .checked = selected},
        .child = chip};
}

} // namespace quarn
