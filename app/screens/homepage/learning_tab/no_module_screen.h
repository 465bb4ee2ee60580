#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Stands in for the goal while no module is active: because all are passed, or none is unlocked.
struct NoModuleScreen {
    Element build(Context& context) const;
};

} // namespace quarn
