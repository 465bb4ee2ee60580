/*
 * Scores a run in one pass over its questions, adding up the points of the whole run and of each
 * module side by side. The catalog says what a question is worth, and the state of its answer
 * decides whether those points are reached. Percentages wait until the sums are complete.
 */
#include "app/screens/question/result/exam_result.h"

#include "app/learning/catalog_index.h"
#include "app/models/records/catalog.h"
#include "app/models/records/questions.h"

namespace quarn {
namespace {

// Cuts off the fraction, so rounding never lifts a score to the pass mark: 799 of 1000 points give
// 79.
int wholePercent(qint64 part, qint64 whole) {
    return whole > 0 ? int(100 * double(part) / double(whole)) : 0;
}

// The reference points into the vector and holds only until another module is added.
ExamModelResult& resultFor(const Ref<V2ExamModel>& model, std::vector<ExamModelResult>& results) {
    const auto known =
        std::ranges::find(results, model->id, [](const auto& it) { return it.examModel->id; });
    return known != results.end() ? *known : results.emplace_back(model);
}

} // namespace

int ExamModelResult::percent() const {
    return wholePercent(points, totalPoints);
}

ExamResult ExamResult::calculate(const ExamQuestionResultData& run, const CatalogIndex& catalog) {
    ExamResult result;
    qint64 answeredPoints = 0;
    for (qsizetype page = 0; page < run.questions.size(); ++page) {
        const V2Question& question = *run.questions[page];
        const AnswerState state = run.answers.value(page).state;
        const qint64 worth = catalog.questionPoints(question);
        const qint64 reached = state == AnswerState::correct ? worth : 0;
        result.totalPoints += worth;
        result.points += reached;
        result.correctAnswers += state == AnswerState::correct ? 1 : 0;
        result.wrongAnswers += state == AnswerState::wrong ? 1 : 0;
        // Wrong answers count here too. With 3 points right, 2 wrong and 5 unanswered, percent is
        // 30 and answeredPercent 60.
        answeredPoints += state == AnswerState::notAnswered ? 0 : worth;
        if (question.examModel) {
            ExamModelResult& module = resultFor(question.examModel, result.examModelResults);
            module.totalPoints += worth;
            module.points += reached;
        }
    }
    result.percent = wholePercent(result.points, result.totalPoints);
    result.answeredPercent = wholePercent(result.points, answeredPoints);
    // Stable, so modules of equal order, or without one, stay as their questions first brought
    // them up.
    std::ranges::stable_sort(result.examModelResults, {},
                             [](const auto& it) { return it.examModel->order.value_or(0); });
    return result;
}

} // namespace quarn
