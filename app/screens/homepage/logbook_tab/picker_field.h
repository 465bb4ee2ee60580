#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/component.h"

namespace quarn {

/// A field that shows a day or a time, and opens its picker when it is pressed.
struct PickerField {
    QString label;
    QString text;
    IconData icon;
    Callback onTap;
    bool enabled = true;
    std::function<QString()> validator;

    Element build(Context& context) const;
};

} // namespace quarn
