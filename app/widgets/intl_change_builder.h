#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Builds the whole window again when the language changes. No page loses its state.
struct IntlChangeBuilder {
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
