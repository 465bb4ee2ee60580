#pragma once

#include "core/task.h"

namespace quarn {

class ApiProvider;

/// Makes this a normal PC, also for later starts. If the marker cannot be deleted, it says so in a
/// dialog, stays an exam computer and yields false.
Task<bool> leaveExamMode(ApiProvider& api);

/// Forgets the exam-computer token and closes the channel.
void unpairExamComputer(ApiProvider& api);

} // namespace quarn
