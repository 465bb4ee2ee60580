#include "app/screens/homepage/logbook_tab/picker_field.h"

#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "ui/controls/form.h"
#include "ui/kit.h"

namespace quarn {

Element PickerField::build(Context& context) const {
    const auto frame = [field = *this, &context](const QString& error) -> Element {
        const TextStyle style = TextStyle::bodyLarge.withColor(
            field.enabled ? context.colors().onSurface : context.theme().disabledColor());
        const auto pressable = [field](const Element& box) -> Element {
            return Pressable{.onTap = field.enabled ? field.onTap : nullptr,
                             .radii = kFilledField.radii,
                             .accessibility = {.name = field.label, .value = field.text},
                             .child = box};
        };
        return FieldFrame{
            .label = field.label,
            .error = error,
            .suffix = field.icon,
            .look = kFilledField,
            .empty = field.text.isEmpty(),
            .enabled = field.enabled,
            .wrap = pressable,
            .child = Constrained{.minHeight = style.resolve(context.theme()).lineHeight,
                                 .child = Text{.text = field.text, .style = style, .maxLines = 1}}};
    };
    return FormField{.validator = validator, .builder = frame};
}

} // namespace quarn
