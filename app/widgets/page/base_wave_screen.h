#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// A whole page whose content scrolls over a header of moving waves, under a transparent app bar.
/// The content starts at the very top of the page.
struct BaseWaveScreen {
    double waveHeight = 0;
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
