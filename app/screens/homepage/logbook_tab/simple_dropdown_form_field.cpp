#include "app/screens/homepage/logbook_tab/simple_dropdown_form_field.h"

#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "intl_extractor/intl.h"
#include "ui/controls/dropdown.h"
#include "ui/kit.h"

namespace quarn {

Element SimpleDropdownFormField::build(Context&) const {
    std::vector<MenuItem> entries;
    if (onNew)
        entries.push_back({.label = intl("Neu"), .icon = Icons::add, .onTap = onNew});
    for (const Item& item : items) {
        entries.push_back({.label = Text{.text = item.label, .maxLines = 1},
                           .icon = icon ? Content(icon) : Content(),
                           .onTap = std::bind(onChanged, item.value),
                           .onLongPress = item.onLongPress,
                           .selected = item.value == value});
    }
    return Dropdown{.label = labelText,
                    .prefix = icon ? Content(icon) : Content(),
                    .look = kFilledField,
                    .items = entries,
                    .enabled = enabled,
                    .validator = validator};
}

} // namespace quarn
