#pragma once

#include "ui/tree/component.h"

namespace quarn {

class TextController;

/// The rounded search field above a list.
struct SearchBar {
    QString hint;
    std::function<void(const QString&)> onChanged;
    /// Without one the field keeps its text itself.
    TextController* controller = nullptr;

    Element build(Context& context) const;
};

} // namespace quarn
