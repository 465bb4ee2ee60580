#pragma once

#include "ui/basic/box.h"
#include "ui/layout/sizing.h"
#include "ui/theme/colors.h"

namespace quarn {

/// The grab handle at the top of a panel that slides up.
struct ScrollUpSheetSlider {
    Element build(Context&) const {
        const Box bar{.width = 30, .height = 5, .color = argb(0xFFE0E0E0), .radii = 12};
        return Padding{{0, 12, 0, 16}, Center{bar}};
    }
};

} // namespace quarn
