#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <random>

namespace quarn {

class QuestionCalculator;

/// Right answers on past days, oldest first, that spread the questions over the compartments: what
/// a demonstration account shows in place of its own answers.
List<V2QuestionAnswer> generateFakeLearningData(const QuestionCalculator& calculator, DateTime now,
                                                std::mt19937& random);

} // namespace quarn
