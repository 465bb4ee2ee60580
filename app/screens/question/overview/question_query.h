#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QString>

#include <set>

namespace quarn {

class QuestionCalculator;

enum class QuestionSort {
    defaultSort,
    progressAsc,
    progressDesc,
    difficultyDesc,
    difficultyAsc,
    questionNrDesc,
    questionNrAsc,
};

/// The kinds of question that can be hidden; each value is the id of its difficulty.
enum class QuestionFilter { difficultyEasy = 1, difficultyMedium = 2, difficultyHard = 3 };

/// What a learner has asked of a list of questions.
struct QuestionQuery {
    QString text;
    QuestionSort sort = QuestionSort::progressAsc;
    std::set<QuestionFilter> excluded;
    /// The list is a run: its order is the default one, and a question asked twice is listed twice.
    bool isRun = false;

    /// The very records of `questions` that are to be listed, in their order.
    List<V2Question> apply(const List<V2Question>& questions, const QuestionCalculator& calculator,
                           const QString& languageId) const;

    bool operator==(const QuestionQuery&) const = default;
};

/// "Hauptfrage 12 - 3 Punkte", after the module's abbreviation if `withModule` is set.
QString questionLabel(const V2Question& question, const QuestionCalculator& calculator,
                      const QString& languageId, bool withModule);

} // namespace quarn
