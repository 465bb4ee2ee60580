#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <optional>

namespace quarn {

class QuestionCalculator;

/// Whether a learner has practised enough for a mock exam of some modules.
struct ExamReadiness {
    enum class Verdict { ready, halfPractised, hardlyPractised, blocked };

    Verdict verdict = Verdict::ready;
    qsizetype total = 0;
    qsizetype practised = 0;
    /// How many modules lie below the school's minimum.
    qsizetype blockedModules = 0;

    /// `minimumShare` runs from 0 to 1.
    static ExamReadiness of(const QuestionCalculator& calculator, const List<V2ExamModel>& modules,
                            std::optional<double> minimumShare);
};

/// The first two modules that the learner studies, in the goal's order; else the first two offered.
List<V2ExamModel> preselectedModules(const List<V2ExamModel>& offered,
                                     const List<V2GoalExamModelSetting>& goal);

} // namespace quarn
