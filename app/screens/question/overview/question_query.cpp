#include "app/screens/question/overview/question_query.h"

#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/questions.h"

namespace quarn {
namespace {

using enum QuestionSort;

std::pair<qint64, qint64> sortKey(QuestionSort sort, const V2Question& question,
                                  const QuestionCalculator& calculator) {
    switch (sort) {
    case defaultSort:
        return {calculator.selectedCatalogVersionIds().value(question.id), question.number};
    case progressAsc: return {calculator.levelOf(question.id), 0};
    case progressDesc: return {-calculator.levelOf(question.id), 0};
    case difficultyDesc: return {-calculator.questionPoints(question), 0};
    case difficultyAsc: return {calculator.questionPoints(question), 0};
    case questionNrDesc: return {-question.number, 0};
    case questionNrAsc: return {question.number, 0};
    }
    Q_UNREACHABLE();
}

List<V2Question> sorted(const List<V2Question>& questions, QuestionSort sort,
                        const QuestionCalculator& calculator) {
    std::multimap<std::pair<qint64, qint64>, Ref<V2Question>> byKey;
    for (const auto& question : questions)
        byKey.emplace_hint(byKey.end(), sortKey(sort, *question, calculator), question);
    List<V2Question> inOrder;
    for (const auto& [key, question] : byKey)
        inOrder.append(question);
    const bool keepsPairs = sort == defaultSort || sort == progressAsc || sort == progressDesc;
    return keepsPairs ? calculator.reorderQuestions(inOrder, false) : inOrder;
}

/// Pairing drops a question that a run has asked twice; it belongs on the list all the same.
void restoreRepeats(List<V2Question>& listed, const List<V2Question>& all) {
    for (const auto& question : all) {
        if (std::ranges::count(listed, question) < std::ranges::count(all, question))
            listed.append(question);
    }
}

} // namespace

QString questionLabel(const V2Question& question, const QuestionCalculator& calculator,
                      const QString& languageId, bool withModule) {
    return Answers::getQuestionNumber(
        question, {.isAdditional = calculator.isAdditionalQuestion(question),
                   .difficulty = calculator.questionDifficulty(question),
                   .examModel = withModule ? calculator.getQuestionExamModel(question) : nullptr,
                   .languageID = languageId});
}

List<V2Question> QuestionQuery::apply(const List<V2Question>& questions,
                                      const QuestionCalculator& calculator,
                                      const QString& languageId) const {
    const auto shown = questions.where([&](const auto& question) {
        return std::ranges::none_of(excluded, [&](QuestionFilter filter) {
            return qint64(filter) == question->difficultyID;
        });
    });
    List<V2Question> listed =
        isRun && sort == defaultSort ? shown : sorted(shown, sort, calculator);
    if (isRun)
        restoreRepeats(listed, shown);

    listed.removeIf([&](const auto& question) {
        const auto content = Answers::dataByLanguageID(*question, languageId);
        return !content || !(content->question.contains(text, Qt::CaseInsensitive) ||
                             questionLabel(*question, calculator, languageId, true)
                                 .contains(text, Qt::CaseInsensitive));
    });

    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    const auto exact = std::ranges::find(listed, number, &V2Question::number);
    if (isNumber && exact != listed.end())
        std::rotate(listed.begin(), exact, exact + 1);
    return listed;
}

} // namespace quarn
