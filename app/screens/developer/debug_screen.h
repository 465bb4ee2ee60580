#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The developer's way to pages that are hard to reach by use. The settings offer it when
/// DEBUG_LICENSE is set.
struct DebugScreen {
    StatePtr createState() const;
};

} // namespace quarn
