/*
 * Draws practice questions at random, with weights that grow with the distance from the top level
 * and with the time since the last answer. Questions that cannot rise today only fill up the
 * places that the others leave.
 */
#include "app/learning/recommended_practice.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"

namespace quarn {
namespace {

// With five levels, a question at level 4 answered today weighs 1 * 1 * 1 = 1, while one never
// answered weighs 5 * 5 * 2 = 50, as it counts as fully aged. The distance is at least 1 because
// the exponential distribution needs a rate above zero, even when there are no levels.
double weightOf(const LevelRules& rules, AnswerHistory history, Day today) {
    const auto horizon = static_cast<double>(rules.forgetAnswersAfterDays());
    const double age = history.empty() ? horizon : static_cast<double>(today - history.back().day);
    const double distance = std::max(rules.levelCount() - rules.levelOn(today, history), 1);
    return distance * distance * (1 + std::clamp(age, 0.0, horizon) / horizon);
}

} // namespace

List<V2Question> pickRecommendedQuestions(const QuestionCalculator& calculator,
                                          const List<V2GoalExamModelSetting>& settings,
                                          const QList<qint64>& difficultyIds, qsizetype count,
                                          DateTime now, std::mt19937& random) {
    // Each candidate waits an exponential time at the rate of its weight. Taking them in the order
    // of their arrival is a weighted draw without putting back.
    struct Candidate {
        bool isStuck = false;
        double arrival = 0;
        Ref<V2Question> question;
    };
    const LevelRules& rules = calculator.rules();
    const Day today = dayOf(now);
    std::vector<Candidate> candidates;
    for (const auto& question : calculator.studiedQuestions(settings)) {
        if (!difficultyIds.empty() && !difficultyIds.contains(question->difficultyID))
            continue;
        const AnswerHistory history = calculator.historyOf(question->id);
        std::exponential_distribution wait(weightOf(rules, history, today));
        candidates.push_back({!rules.canRiseOn(today, history), wait(random), question});
    }
    // False sorts before true, so a stuck question comes after each one that can rise, however
    // early its arrival.
    std::ranges::sort(candidates, {},
                      [](const Candidate& it) { return std::pair(it.isStuck, it.arrival); });

    List<V2Question> picked;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, std::ssize(candidates)); ++i)
        picked.append(candidates[i].question);
    return picked;
}

} // namespace quarn
