#include "app/learning/catalog_index.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"
#include "app/models/records/questions.h"

#include <QSet>

namespace quarn {
namespace {

/// A question id and an exam-model id: an exam may ask one question once for each of its modules.
using Key = std::pair<qint64, qint64>;

Key keyBeside(const V2Question& question, qint64 id) {
    return {id, question.examModel ? question.examModel->id : 0};
}

Key keyOf(const V2Question& question) {
    return keyBeside(question, question.id);
}

/// `partner` as a question of the same exam as `question`, if that is in one.
Ref<V2Question> beside(const V2Question& question, const Ref<V2Question>& partner) {
    if (!partner || !question.examModel)
        return partner;
    return V2ExamQuestion::fromV2Question(*partner, question.examModel);
}

} // namespace

List<V2Question> CatalogIndex::reorderQuestions(const List<V2Question>& questions,
                                                bool addMissingQuestions) const {
    QHash<Key, Ref<V2Question>> listed;
    QSet<Key> followsAListedMain;
    for (const auto& question : questions) {
        if (!listed.contains(keyOf(*question)))
            listed.insert(keyOf(*question), question);
        if (question->additionalQuestionID.value_or(question->id) != question->id)
            followsAListedMain.insert(keyBeside(*question, *question->additionalQuestionID));
    }

    List<V2Question> ordered;
    QSet<Key> placed;
    const auto place = [&](const Ref<V2Question>& question) {
        if (question && !placed.contains(keyOf(*question))) {
            placed.insert(keyOf(*question));
            ordered.append(question);
        }
    };
    const auto missing = [&](const V2Question& question, const Ref<V2Question>& partner) {
        return addMissingQuestions ? beside(question, partner) : nullptr;
    };

    for (const auto& question : questions) {
        if (followsAListedMain.contains(keyOf(*question)))
            continue;
        place(missing(*question, m_tables.mainByAdditionalId.value(question->id)));
        place(question);
        if (const auto id = question->additionalQuestionID) {
            const auto additional = listed.value(keyBeside(*question, *id));
            place(additional ? additional : missing(*question, questionByID(*id)));
        }
    }
    // Questions that name each other in a ring or a chain have all been passed over.
    std::ranges::for_each(questions, place);
    return ordered;
}

} // namespace quarn
