/*
 * Works out from the learner's grades how well some modules are practised, and which modules to
 * propose for an exam. Both functions only compute from their arguments; showing the verdict is
 * left to the caller.
 */
#include "app/screens/exam/exam_readiness.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/catalog.h"
#include "app/models/records/goal.h"

namespace quarn {

ExamReadiness ExamReadiness::of(const QuestionCalculator& calculator,
                                const List<V2ExamModel>& modules,
                                std::optional<double> minimumShare) {
    ExamReadiness readiness;
    qsizetype unanswered = 0;
    for (const auto& module : modules) {
        const Grades grades = calculator.getExamModelGrades(*module);
        readiness.total += ListGrade::questionsCount(grades);
        unanswered += calculator.getExamModelUnansweredQuestions(*module).size();
        // The percentage is brought to the 0 to 1 scale of the minimum: 72 becomes 0.72 and blocks
        // at 0.8. An empty optional compares as not greater, so without a minimum no module is
        // blocked.
        if (ListGrade::totalPercentage(grades) / 100 < minimumShare)
            ++readiness.blockedModules;
    }
    // A question that two modules share is counted once in the total, but is unanswered in both.
    readiness.practised = std::max<qsizetype>(readiness.total - unanswered, 0);

    // Whole-number division rounds down: 59 of 99 gives 59 and still counts as half practised.
    // With no questions the share is taken as 100, which avoids a division by zero and leaves the
    // verdict at ready.
    const qsizetype percent =
        readiness.total == 0 ? 100 : 100 * readiness.practised / readiness.total;
    // Tested first, so a module below the minimum blocks even when the practised share is high.
    if (readiness.total > 0 && readiness.blockedModules > 0)
        readiness.verdict = Verdict::blocked;
    else if (percent < 10)
        readiness.verdict = Verdict::hardlyPractised;
    else if (percent < 60)
        readiness.verdict = Verdict::halfPractised;
    return readiness;
}

List<V2ExamModel> preselectedModules(const List<V2ExamModel>& offered,
                                     const List<V2GoalExamModelSetting>& goal) {
    List<V2ExamModel> studied;
    for (const auto& setting : goal) {
        const auto module =
            offered.firstWhere([&](const auto& it) { return it->id == setting->examModelID; });
        // Skips settings whose module is not offered, is not being studied or is already in the
        // list.
        if (module && setting->currentlyStudying && std::ranges::count(studied, module) == 0)
            studied.append(module);
    }
    // The cut to two comes after the fallback, so a single studied module is proposed alone and
    // not topped up.
    const List<V2ExamModel>& candidates = studied.isEmpty() ? offered : studied;
    return List<V2ExamModel>::from(
        std::span(candidates).first(std::min<qsizetype>(candidates.size(), 2)));
}

} // namespace quarn
