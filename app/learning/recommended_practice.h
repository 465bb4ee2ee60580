#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <random>

namespace quarn {

class QuestionCalculator;

/// Up to `count` distinct questions of the studied exam models, drawn so that those of a low level
/// and those not seen for long come up more often. No `difficultyIds` allows every difficulty.
List<V2Question> pickRecommendedQuestions(const QuestionCalculator& calculator,
                                          const List<V2GoalExamModelSetting>& settings,
                                          const QList<qint64>& difficultyIds, qsizetype count,
                                          DateTime now, std::mt19937& random);

} // namespace quarn
