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

/// The kinds of question that can be hidden.
enum class QuestionFilter {
    difficultyHard,
    difficultyMedium,
    difficultyEasy,
    savedQuestions,
    notSavedQuestions,
};

/// What a learner has asked of a list of questions.
struct QuestionQuery {
    QString text;
    QuestionSort sort = QuestionSort::progressAsc;
    std::set<QuestionFilter> excluded;
    /// The list is a run, whose own order is the default one.
    bool isRun = false;

    bool operator==(const QuestionQuery&) const = default;
};

/// The questions of a list that a query leaves, in its order. It remembers the order and the texts
/// to search in, so that a keystroke costs only the matching.
class QuestionListing {
public:
    /// Does nothing unless an argument has changed: the order holds while the learner practises.
    void update(const List<V2Question>& questions, const QuestionQuery& query,
                const QuestionCalculator& calculator, const QString& languageId);

    const List<V2Question>& listed() const { return m_listed; }
    /// Where a listed question stands in the given list. A run may hold a question twice.
    qsizetype placeOf(qsizetype index) const { return m_places[index]; }

private:
    void match(const QuestionCalculator& calculator);
    const QString& searchTextOf(qsizetype place, const QuestionCalculator& calculator);

    List<V2Question> m_questions;
    QuestionQuery m_query;
    QString m_languageId;
    qint64 m_revision = -1;

    /// By place; each is made when first needed.
    std::vector<QString> m_searchTexts;
    /// The places that the filters leave, sorted, and those of them that match the text.
    std::vector<qsizetype> m_order;
    std::vector<qsizetype> m_places;
    List<V2Question> m_listed;
};

/// "Hauptfrage 12 - 3 Punkte", after the module's abbreviation if `withModule` is set.
QString questionLabel(const V2Question& question, const QuestionCalculator& calculator,
                      const QString& languageId, bool withModule);

} // namespace quarn
