#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// Asks for the administrator's password, and runs `action` only after the right one. The question
/// belongs to `context`, with which it closes.
void showPasswordDialog(Context& context, Callback action);

/// The same if this is an exam computer whose record has `flag` set, or has not loaded yet.
/// Otherwise `action` runs at once.
void passGate(Context& context, bool V2ExamComputer::* flag, const Callback& action);

} // namespace quarn
