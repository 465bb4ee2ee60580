#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Looks for a printed ticket with the camera, and closes with its code as a QString.
struct TicketScanScreen {
    Element build(Context& context) const;
};

} // namespace quarn
