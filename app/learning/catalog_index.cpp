/*
 * Turns the decoded catalogue trees into tables for lookups by question, topic and exam model.
 * setCatalogs rebuilds all tables in one go: it numbers the answers of a new tree, adds its exam
 * models with their questions and topic views, then merges the views of all models and lists the
 * marked questions. The lookups read these tables and hand out shared records. The first record
 * met for a question id stands for it in the lists, so the order of catalogues and exam models
 * matters.
 */
#include "app/learning/catalog_index.h"

#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"
#include "app/models/records/questions.h"

#include <QSet>

namespace quarn {
namespace {

/// Appends each question of `more` that `seen` does not hold yet.
void appendDistinct(List<V2Question>& list, QSet<qint64>& seen, const List<V2Question>& more) {
    // `seen` grows along with `list`, so several calls with the same pair keep the list free of
    // repeats across all their sources.
    for (const auto& question : more) {
        if (!seen.contains(question->id)) {
            seen.insert(question->id);
            list.append(question);
        }
    }
}

} // namespace

void CatalogIndex::setCatalogs(const List<V2QuestionCatalog>& catalogs) {
    // Drops all that the last call built. `m_numberedCatalogs` lies outside the tables because it
    // must outlast this.
    m_tables = {};
    for (const auto& catalog : catalogs) {
        numberOnce(catalog);
        for (const auto& model : catalog->examModels)
            addExamModel(*catalog, model);
    }
    // Has to wait until every exam model is in: an official topic of a later model takes its id
    // before a school's own topic can.
    addTopicViews();
    updateMarkedQuestions();
}

void CatalogIndex::numberOnce(const Ref<V2QuestionCatalog>& catalog) {
    // Numbering again after a shuffle would lose the order that the backend knows.
    std::erase_if(m_numberedCatalogs, [](const auto& known) { return known.expired(); });
    // Trees are compared by identity, so an equal catalogue that was decoded anew counts as new
    // and is numbered.
    const auto isThis = [&](const auto& known) { return known.lock() == catalog.storage(); };
    if (std::ranges::any_of(m_numberedCatalogs, isThis))
        return;
    // Only a weak reference, so that this list does not keep a replaced tree alive.
    m_numberedCatalogs.push_back(catalog.storage());

    for (const auto& model : catalog->examModels) {
        for (const auto& topic : ExamModelTopics::topics(*model)) {
            for (const auto& question : topic->questions) {
                question->topicID = topic->id;
                for (const auto& content : question->questionContents) {
                    // Positions start again at 0 for each content: two contents of three answers
                    // both get 0, 1, 2.
                    for (qint64 position = 0; const auto& answer : content->answers)
                        answer->originalIndex = position++;
                }
            }
        }
    }
}

// When an exam model id turns up again, the first one stays, and the later copy adds neither
// questions nor topics.
void CatalogIndex::addExamModel(const V2QuestionCatalog& catalog, const Ref<V2ExamModel>& model) {
    if (m_tables.modules.contains(model->id))
        return;
    m_tables.models.append(model);
    if (!model->doneSince)
        m_tables.activeModels.append(model);

    Module module{.model = model};
    QSet<qint64> seen;
    for (const auto& topic : ExamModelTopics::topics(*model)) {
        if (!m_tables.topicsById.contains(topic->id))
            m_tables.topicsById.insert(topic->id, topic);
        if (!model->doneSince && !m_tables.activeModelByTopicId.contains(topic->id))
            m_tables.activeModelByTopicId.insert(topic->id, model);

        for (const auto& question : topic->questions) {
            // If model 1 holds questions 5 and 6 and model 2 holds 6 and 7, then 5 and 6 become
            // model 1's own and 7 model 2's.
            if (!questionByID(question->id)) {
                addQuestion(catalog, question);
                module.ownQuestions.append(question);
            }
            // `seen` covers this model alone: a question in two of its topics counts once, while
            // one known from an earlier model still counts here.
            if (!seen.contains(question->id)) {
                seen.insert(question->id);
                module.questions.append(questionByID(question->id));
                ++m_tables.difficultyCounts[model->id][question->difficultyID];
            }
        }
    }
    // Must follow the loop above, since the views look up each question by id and use the result
    // without a null check.
    module.topicViews = buildTopicViews(catalog, *model);
    m_tables.modules.insert(model->id, module);
}

void CatalogIndex::addQuestion(const V2QuestionCatalog& catalog, const Ref<V2Question>& question) {
    m_tables.questions.append(question);
    m_tables.questionsById.insert(question->id, question);

    const auto version = catalog.versions.firstWhere([](const auto& it) { return it->selected; });
    m_tables.versionIds.insert(question->id, version ? version->id : 0);
    // Searched among this catalogue's own difficulties, which is why the result is kept by
    // question id and not by difficulty id.
    m_tables.difficulties.insert(question->id, catalog.difficulties.firstWhere([&](const auto& it) {
        return it->id == question->difficultyID;
    }));

    // A question that names itself makes no pair; otherwise isAdditionalQuestion would be true of
    // it and exams would never draw it as a main question.
    const auto additionalId = question->additionalQuestionID;
    if (additionalId && additionalId != question->id &&
        !m_tables.mainByAdditionalId.contains(*additionalId))
        m_tables.mainByAdditionalId.insert(*additionalId, question);
}

// Splits the questions between the official topics and the school's own. If topic 7 holds
// questions 1, 2 and 3 and custom topic 50 lists 2, view 7 gets 1 and 3 and view 50 gets 2.
List<V2Topic> CatalogIndex::buildTopicViews(const V2QuestionCatalog& catalog,
                                            const V2ExamModel& model) const {
    List<V2Topic> customViews;
    QHash<qint64, Ref<V2Topic>> customViewByQuestionId;
    for (const auto& custom : catalog.customTopics) {
        customViews.append(V2Topic{.id = custom->id, .designations = custom->designations});
        for (const qint64 id : custom->questionIDs) {
            // A question listed by two custom topics goes to the first of them.
            if (!customViewByQuestionId.contains(id))
                customViewByQuestionId.insert(id, customViews.back());
        }
    }

    List<V2Topic> views;
    for (const auto& topic : ExamModelTopics::topics(model)) {
        // Topics that repeat an id share one view, which has the designations and image of the
        // first.
        auto view = views.firstWhere([&](const auto& it) { return it->id == topic->id; });
        if (!view) {
            view = V2Topic{.id = topic->id,
                           .designations = topic->designations,
                           .previewImage = topic->previewImage};
            views.append(view);
        }
        for (const auto& decoded : topic->questions) {
            const auto question = questionByID(decoded->id);
            const auto holder = customViewByQuestionId.value(question->id, view);
            // A custom view starts without a picture and takes that of the first question placed
            // in it that has one.
            if (holder != view && !holder->previewImage)
                holder->previewImage = question->image;
            // A custom view collects from all official topics, and two of them may hold the same
            // question.
            if (std::ranges::find(holder->questions, question) == holder->questions.end())
                holder->questions.append(question);
        }
    }
    views.appendAll(customViews);
    // Comes last, since an official view may prove empty only after the custom ones have taken its
    // questions.
    views.removeIf([](const auto& view) { return view->questions.empty(); });
    return views;
}

void CatalogIndex::addTopicViews() {
    // One topic id can have a view in several exam models; their questions are joined under that
    // id, in the order of the models.
    QHash<qint64, QSet<qint64>> seen;
    for (const auto& model : m_tables.models) {
        for (const auto& view : getExamModelTopics(*model)) {
            if (!m_tables.topicsById.contains(view->id))
                m_tables.topicsById.insert(view->id, view);
            appendDistinct(m_tables.viewQuestionsByTopicId[view->id], seen[view->id],
                           view->questions);
        }
    }
}

void CatalogIndex::updateMarkedQuestions() {
    m_tables.marked = allQuestions().where([](const auto& it) { return it->savedAt.has_value(); });
    // The filter has left only questions with a `savedAt`, so it can be dereferenced. Questions
    // marked at the same time keep their catalogue order.
    std::ranges::stable_sort(m_tables.marked, std::greater(),
                             [](const auto& question) { return *question->savedAt; });
}

Ref<V2Question> CatalogIndex::questionByID(qint64 id) const {
    return m_tables.questionsById.value(id);
}

Ref<V2Difficulty> CatalogIndex::questionDifficulty(const V2Question& question) const {
    return m_tables.difficulties.value(question.id);
}

// Naming an additional question or not decides which of the two ratings applies. Without a known
// difficulty there are 0 points.
qint64 CatalogIndex::questionPoints(const V2Question& question) const {
    const auto difficulty = questionDifficulty(question);
    if (!difficulty)
        return 0;
    return question.additionalQuestionID ? difficulty->ratingMainQuestion
                                         : difficulty->ratingAdditionalQuestionOne;
}

bool CatalogIndex::isAdditionalQuestion(const V2Question& question) const {
    return m_tables.mainByAdditionalId.contains(question.id);
}

Ref<V2Question> CatalogIndex::getAdditionalQuestion(const V2Question& question) const {
    // If the named question is not in the index, or is the question itself, the search goes on in
    // the other direction.
    if (question.additionalQuestionID && question.additionalQuestionID != question.id) {
        if (const auto additional = questionByID(*question.additionalQuestionID))
            return additional;
    }
    return m_tables.mainByAdditionalId.value(question.id);
}

Ref<V2ExamModel> CatalogIndex::examModelByID(qint64 id) const {
    const auto module = m_tables.modules.find(id);
    return module == m_tables.modules.end() ? nullptr : module->model;
}

// Relies on the `topicID` that numberOnce has written; null when every exam model with that topic
// is done.
Ref<V2ExamModel> CatalogIndex::getQuestionExamModel(const V2Question& question) const {
    return m_tables.activeModelByTopicId.value(question.topicID);
}

List<V2Question> CatalogIndex::getExamModelQuestions(const V2ExamModel& model) const {
    return m_tables.modules.value(model.id).questions;
}

// The order follows `ids`, and an id without an exam model adds nothing.
List<V2Question> CatalogIndex::questionsOfExamModels(const QList<qint64>& ids) const {
    List<V2Question> questions;
    QSet<qint64> seen;
    for (const qint64 id : ids)
        appendDistinct(questions, seen, m_tables.modules.value(id).questions);
    return questions;
}

List<V2Question> CatalogIndex::ownQuestions(const V2ExamModel& model) const {
    return m_tables.modules.value(model.id).ownQuestions;
}

List<V2Topic> CatalogIndex::getExamModelTopics(const V2ExamModel& model) const {
    return m_tables.modules.value(model.id).topicViews;
}

// Goes by the views: it also finds the models of a school's own topic, but not a model whose
// official topic has lost all its questions to such topics.
List<V2ExamModel> CatalogIndex::getTopicExamModels(const V2Topic& topic) const {
    return m_tables.models.where([&](const auto& model) {
        return std::ranges::any_of(getExamModelTopics(*model),
                                   [&](const auto& view) { return view->id == topic.id; });
    });
}

Ref<V2Topic> CatalogIndex::topicByID(qint64 id) const {
    return m_tables.topicsById.value(id);
}

List<V2Question> CatalogIndex::topicQuestions(qint64 topicId) const {
    return m_tables.viewQuestionsByTopicId.value(topicId);
}

} // namespace quarn
