/*
 * Makes up a history of right answers by walking back from `now` for each question. The random
 * number of answers per question is what spreads the questions over the levels.
 */
#include "app/learning/fake_learning_data.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/progress.h"
#include "app/models/records/questions.h"

namespace quarn {

List<V2QuestionAnswer> generateFakeLearningData(const QuestionCalculator& calculator, DateTime now,
                                                std::mt19937& random) {
    constexpr double answerTimeSeconds = 0.01;
    // Both bounds are included, so some questions may stay unanswered.
    std::uniform_int_distribution answerCount(0, calculator.rules().levelCount());
    std::uniform_int_distribution daysBetween(1, 3);

    List<V2QuestionAnswer> answers;
    for (const auto& question : calculator.allQuestions()) {
        DateTime date = now;
        for (int left = answerCount(random); left > 0; --left) {
            // Steps of 2, 1 and 3 days give answers 2, 3 and 6 days before `now`; none falls on
            // `now` itself.
            date = date - std::chrono::days(daysBetween(random));
            answers.append(V2QuestionAnswer{.correct = true,
                                            .questionID = question->id,
                                            .answerTimeSeconds = answerTimeSeconds,
                                            .date = date});
        }
    }
    // The loop adds answers question by question and newest first, so the whole list has to be put
    // in order of time.
    std::ranges::stable_sort(answers, {}, [](const auto& answer) { return answer->date; });
    return answers;
}

} // namespace quarn
