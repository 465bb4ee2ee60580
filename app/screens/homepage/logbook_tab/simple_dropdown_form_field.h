#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/component.h"

namespace quarn {

/// A form field for choosing one of several records, perhaps with an entry that creates another.
struct SimpleDropdownFormField {
    struct Item {
        QString value;
        QString label;
        Callback onLongPress;
    };

    QString labelText;
    std::vector<Item> items;
    /// Stands before the label of each item.
    IconData icon;
    /// One that no item has shows as an empty field.
    std::optional<QString> value;
    bool enabled = true;
    std::function<void(const QString& value)> onChanged;
    /// Offers the entry "Neu", which leaves the choice as it is.
    Callback onNew;
    std::function<QString()> validator;

    Element build(Context& context) const;
};

} // namespace quarn
