/*
 * Builds a group of chips that switch keys on and off, with a label above and the validator's
 * error below. It keeps no choice itself: a tap passes the complete new list to onChanged, and the
 * owner has to hand it back as keys for the chip to change.
 */
#include "app/screens/homepage/logbook_tab/drive/condition_form_field.h"

#include "ui/controls/chip.h"
#include "ui/controls/form.h"
#include "ui/input/focus.h"
#include "ui/kit.h"

namespace quarn {

Element ConditionFormField::build(Context& context) const {
    const Elements chips = each(options, [this](const Option& option) {
        // Each chip carries the list that a tap on it would produce. With "sun" and "rain" chosen,
        // the chip "sun" holds just "rain", and "fog" holds "sun", "rain", "fog".
        QStringList toggled = keys;
        if (!toggled.removeAll(option.key))
            toggled.append(option.key);
        return Chip{.label = option.label,
                    .selected = keys.contains(option.key),
                    .onTap = std::bind(onChanged, toggled),
                    .enabled = enabled};
    });
    const auto selector = [&context, label = label, chips](const QString& error) -> Element {
        // A chip that the focus reaches brings the group's label and error into view with it.
        return RevealTogether{Padding{
            {0, 4},
            Column{{.spacing = 8},
                   Text{label, TextStyle::titleSmall.withColor(context.colors().onSurfaceVariant)},
                   Wrap{{.spacing = 8, .runSpacing = 8}, chips},
                   when(!error.isEmpty(),
                        Text{error, TextStyle::bodySmall.withColor(context.colors().error)})}}};
    };
    return FormField{.validator = validator, .builder = selector};
}

} // namespace quarn
