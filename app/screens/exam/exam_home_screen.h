#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The home of a paired exam computer: the exams that the school has scheduled for it.
struct ExamHomeScreen {
    StatePtr createState() const;
};

} // namespace quarn
