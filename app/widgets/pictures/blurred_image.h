#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Fills its space with the primary colour, through which a blurred picture faintly shows.
struct BlurredImage {
    QString asset;

    StatePtr createState() const;
};

} // namespace quarn
