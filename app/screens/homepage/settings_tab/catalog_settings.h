#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The choice of each question catalogue's version. A choice closes the page or dialog around it.
struct CatalogSettingsContent {
    /// Lists only the catalogues that offer a choice.
    bool inDialog = false;

    Element build(Context& context) const;
};

struct CatalogSettingsTab {
    Element build(Context& context) const;
};

/// Asks for that choice when a catalogue has gained a version.
struct QuestionCatalogDialog {
    Element build(Context& context) const;
};

} // namespace quarn
