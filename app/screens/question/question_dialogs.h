#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Asks whether to leave the run, and calls `leave` if so. Every way out of a run leads through
/// here.
void showExitDialog(Context& context, const Callback& leave);

/// Opens over whatever is in front, as the run may be gone by now.
void showTimeIsUpDialog();

} // namespace quarn
