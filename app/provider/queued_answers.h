#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <vector>

namespace quarn {

struct QueuedWrite;

/// The answers that the offline queue's `writes` carry, in their order.
List<V2QuestionAnswerPost> answersIn(const std::vector<QueuedWrite>& writes);

} // namespace quarn
