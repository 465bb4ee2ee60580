/*
 * Builds the small records and calculators that the learning tests share. Helpers for questions,
 * topics, modules and catalogs nest into one another, and calculatorFor joins such a tree with a
 * driving school, answers and resets at a given time. Each call creates new records, so a test may
 * change what it gets, while records passed in stay reachable through the test's own references.
 */
#pragma once

#include "app/learning/question_calculator.h"
#include "app/models/records/transfer.h"

namespace quarn::test {

/// That local time on the n-th day from 1 March 2025. The clocks change on days 29 and 239.
inline DateTime onDay(int day, QTime time = QTime(12, 0)) {
    // Day 0 is 1 March itself, and noon is the default, so answers at 8:00 on the same day already
    // lie in the past.
    return DateTime::local(QDate(2025, 3, 1).addDays(day), time);
}

/// Five levels that last (for ever, 3, 7, 14, 30) days; 2 rises in 3 days; penalty 2, lock 1.
inline Ref<V2DrivingSchool> school() {
    Ref<V2LearningAlgorithm> algorithm = V2LearningAlgorithm{.maxLevelUpAmount = 2,
                                                             .maxLevelUpDurationDays = 3,
                                                             .penaltyAmount = 2,
                                                             .penaltyLockDays = 1};
    // This compartment comes on top of the five levels. A question without answers still reports
    // level 0.
    algorithm->compartments.append(V2LearningAlgorithmCompartment{.type = "never_answered"});
    // The empty value belongs to level 0, which has nothing below it to fall to.
    for (const auto days : std::initializer_list<std::optional<qint64>>{{}, 3, 7, 14, 30}) {
        algorithm->compartments.append(
            V2LearningAlgorithmCompartment{.type = "compartment", .forgettingDays = days});
    }
    return V2DrivingSchool{.learningAlgorithm = algorithm};
}

inline Ref<V2Question> question(qint64 id, qint64 difficulty = 1,
                                std::optional<qint64> additional = {}) {
    return V2Question{.id = id, .difficultyID = difficulty, .additionalQuestionID = additional};
}

inline Ref<V2Topic> topic(qint64 id, const List<V2Question>& questions) {
    return V2Topic{.id = id, .questions = questions};
}

/// A topic of the questions `first` to `last`.
inline Ref<V2Topic> topic(qint64 id, qint64 first, qint64 last) {
    // The list stays empty if last is smaller than first.
    const auto result = topic(id, {});
    for (qint64 number = first; number <= last; ++number)
        result->questions.append(question(number));
    return result;
}

inline Ref<V2ExamModel> examModel(qint64 id, const List<V2Topic>& topics) {
    // The single part has neither id nor count. Mock exam tests need both and build their parts
    // themselves.
    return V2ExamModel{.id = id, .examModelParts = {V2ExamModelPart{.topics = topics}}};
}

inline List<V2QuestionCatalog> catalogOf(const List<V2ExamModel>& models) {
    return {V2QuestionCatalog{.examModels = models}};
}

inline Ref<V2QuestionAnswer> answer(qint64 questionId, DateTime date, bool correct = true) {
    return V2QuestionAnswer{.correct = correct, .questionID = questionId, .date = date};
}

inline Ref<V2GoalExamModelSetting> goalFor(qint64 examModelId, bool studying = true) {
    return V2GoalExamModelSetting{.examModelID = examModelId, .currentlyStudying = studying};
}

inline QuestionCalculator calculatorFor(const List<V2ExamModel>& models,
                                        const List<V2QuestionAnswer>& answers, DateTime now,
                                        const List<V2ProgressReset>& resets = {}) {
    // All three steps get the same time, so levels, forgetting and answers still to come are
    // judged from one moment. The progress receives a copy of the list, and the caller can go on
    // using its own for another calculator.
    QuestionCalculator calculator;
    calculator.setDrivingSchool(school(), now);
    calculator.setCatalogs(catalogOf(models), now);
    calculator.setProgress(
        V2QuestionProgress{.questionAnswers = answers.copy(), .progressResets = resets}, now);
    return calculator;
}

template <class T>
std::vector<qint64> idsOf(const List<T>& records) {
    // Order and repeats are kept, because many tests check exactly these.
    std::vector<qint64> ids;
    for (const auto& record : records)
        ids.push_back(record->id);
    return ids;
}

} // namespace quarn::test
