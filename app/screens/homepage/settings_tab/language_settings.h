#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The choice of the exam language and, unless `compact`, of a translation beside it.
struct LanguageSettingsContent {
    bool compact = false;

    StatePtr createState() const;
};

struct LanguageSettingsTab {
    Element build(Context& context) const;
};

} // namespace quarn
