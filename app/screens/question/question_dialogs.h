#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Asks whether to leave the run, and calls `leave` if so. An exam computer that guards its exams
/// wants the administrator's password first.
void showExitDialog(Context& context, const Callback& leave);

/// Opens over whatever is in front, as the run may be gone by now.
void showTimeIsUpDialog();

} // namespace quarn
