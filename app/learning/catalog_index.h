#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"

#include <QHash>

#include <memory>
#include <vector>

namespace quarn {

/// Lookups into the question catalogues that do not depend on what the learner has answered.
///
/// A question that several topics hold was decoded several times; every list here holds the first
/// of those records, so that a mark or a shuffle is seen everywhere.
class CatalogIndex {
public:
    /// Indexes a catalogue list. A tree that it has not seen before is given each question's
    /// `topicID` and each answer's `originalIndex`.
    void setCatalogs(const List<V2QuestionCatalog>& catalogs);

    /// Every question once, in catalogue order.
    const List<V2Question>& allQuestions() const { return m_tables.questions; }
    /// Empty for an unknown id, as are the other lookups.
    Ref<V2Question> questionByID(qint64 id) const;
    /// From question id to the selected version of its catalogue (0: none).
    const QHash<qint64, qint64>& selectedCatalogVersionIds() const { return m_tables.versionIds; }
    Ref<V2Difficulty> questionDifficulty(const V2Question& question) const;
    qint64 questionPoints(const V2Question& question) const;

    /// The newest mark first; a new list after every change.
    const List<V2Question>& markedQuestions() const { return m_tables.marked; }
    /// To be called when a question's `savedAt` has changed.
    void updateMarkedQuestions();

    bool isAdditionalQuestion(const V2Question& question) const;
    /// The partner: a main question's additional question, or an additional question's main one.
    Ref<V2Question> getAdditionalQuestion(const V2Question& question) const;
    /// A new list without repeats in which each additional question follows its main question.
    List<V2Question> reorderQuestions(const List<V2Question>& questions,
                                      bool addMissingQuestions) const;

    /// Those that the learner has not completed yet.
    const List<V2ExamModel>& examModels() const { return m_tables.activeModels; }
    const List<V2ExamModel>& allExamModels() const { return m_tables.models; }
    Ref<V2ExamModel> examModelByID(qint64 id) const;
    /// The first active exam model that holds the question's topic.
    Ref<V2ExamModel> getQuestionExamModel(const V2Question& question) const;
    /// Each once. The lists of the index are shared: `copy()` one before changing it.
    List<V2Question> getExamModelQuestions(const V2ExamModel& model) const;
    /// The distinct questions of the exam models with these ids.
    List<V2Question> questionsOfExamModels(const QList<qint64>& ids) const;
    /// From exam-model id to difficulty id to the number of such questions.
    const QHash<qint64, QHash<qint64, int>>& examModelDifficultyCounts() const {
        return m_tables.difficultyCounts;
    }

    /// Its topics as learners see them: the school's own topics take their questions out of the
    /// official ones, and topics without questions are left out.
    List<V2Topic> getExamModelTopics(const V2ExamModel& model) const;
    List<V2ExamModel> getTopicExamModels(const V2Topic& topic) const;
    /// An official topic, or else one of the school's own.
    Ref<V2Topic> topicByID(qint64 id) const;

protected:
    /// The questions that no earlier exam model holds too.
    List<V2Question> ownQuestions(const V2ExamModel& model) const;
    /// The questions that learners see under this topic id, in any exam model.
    List<V2Question> topicQuestions(qint64 topicId) const;

private:
    struct Module {
        Ref<V2ExamModel> model;
        List<V2Question> questions;
        List<V2Question> ownQuestions;
        List<V2Topic> topicViews;
    };

    struct Tables {
        List<V2Question> questions;
        List<V2Question> marked;
        List<V2ExamModel> models;
        List<V2ExamModel> activeModels;
        QHash<qint64, Module> modules;
        QHash<qint64, Ref<V2Question>> questionsById;
        QHash<qint64, Ref<V2Question>> mainByAdditionalId;
        QHash<qint64, Ref<V2Difficulty>> difficulties;
        QHash<qint64, qint64> versionIds;
        QHash<qint64, QHash<qint64, int>> difficultyCounts;
        QHash<qint64, Ref<V2Topic>> topicsById;
        QHash<qint64, Ref<V2ExamModel>> activeModelByTopicId;
        QHash<qint64, List<V2Question>> viewQuestionsByTopicId;
    };

    void numberOnce(const Ref<V2QuestionCatalog>& catalog);
    void addExamModel(const V2QuestionCatalog& catalog, const Ref<V2ExamModel>& model);
    void addQuestion(const V2QuestionCatalog& catalog, const Ref<V2Question>& question);
    List<V2Topic> buildTopicViews(const V2QuestionCatalog& catalog, const V2ExamModel& model) const;
    void addTopicViews();

    Tables m_tables;
    std::vector<std::weak_ptr<void>> m_numberedCatalogs;
};

} // namespace quarn
