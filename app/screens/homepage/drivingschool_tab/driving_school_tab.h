#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The destination "education": the learner's appointments, messages, to-dos, practice and theory,
/// as far as the school offers them.
struct DrivingSchoolTab {
    StatePtr createState() const;
};

} // namespace quarn
