#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Pairs an exam computer with the school's account, by a one-time connection code.
struct ExamSetupScreen {
    StatePtr createState() const;
};

} // namespace quarn
