/*
 * Fills the catalogue outline with topics, questions and pictures for one learner.
 * `sampleCatalogs` hands the outline to `CatalogWriter`, which marks the chosen version and goes
 * down through exam models and their parts to the topic ids; each id is replaced by the whole
 * topic from the question bank. Below that, `question` adds what depends on the learner: the
 * languages and the moment of saving. The outline is not changed in place, as `changeEach` returns
 * a copy at each level.
 */
#include "tools/stand_in/sample/catalog.h"

#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/sample/pictures.h"

namespace quarn::stand_in {
namespace {

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

/// A copy of `object` with each element of its array `key` passed through `change`.
template <class Change>
QJsonObject changeEach(const QJsonValue& object, const QString& key, Change change) {
    // An object without this array is treated as having an empty one.
    QJsonArray changed;
    for (const QJsonValue element : object[key].toArray())
        changed.append(change(element));
    return merged(object.toObject(), {{key, changed}});
}

class CatalogWriter {
public:
    CatalogWriter(SampleSize size, const QString& baseUrl, const CatalogChoices& choices)
        : m_bank(questionBank(size)),
          m_baseUrl(baseUrl),
          m_choices(choices),
          m_languages(QStringList{"de", "en"} + choices.languages) {
        // Languages keep their first place in the list: with "en", "" and "tr" chosen, it becomes
        // "de", "en", "tr".
        m_languages.removeAll(QString());
        m_languages.removeDuplicates();
    }

    QJsonObject catalog(const QJsonValue& outline) const {
        const QJsonObject chosen = changeEach(outline, "versions", [&](const QJsonValue& version) {
            // JSON values are compared with their type, so an id written as text never equals the
            // number.
            return merged(version.toObject(), {{"selected", version["id"] == m_choices.version}});
        });
        return changeEach(chosen, "exam_models", [&](const QJsonValue& model) {
            return changeEach(model, "exam_model_parts", [&](const QJsonValue& part) {
                return changeEach(part, "topics",
                                  [&](const QJsonValue& id) { return topic(id.toInt()); });
            });
        });
    }

private:
    QJsonObject topic(int id) const {
        // An id that the bank lacks falls back to a default topic, so it appears in the catalogue
        // with no questions and a null preview.
        const auto found = std::ranges::find(m_bank, id, &SampleTopic::id);
        const SampleTopic topic = found != m_bank.end() ? *found : SampleTopic{};
        QJsonArray questions;
        QStringList pictures;
        for (const SampleQuestion& each : topic.questions) {
            questions.append(question(each, id));
            // Gathered over all questions in order, so that the first picture found becomes the
            // topic's preview.
            pictures += each.pictures;
        }
        return {
            {"id", id},
            {"designations", QJsonObject{{"de", topic.name.german}, {"en", topic.name.english}}},
            {"preview_image", picture(pictures.value(0))},
            {"questions", questions}};
    }

    QJsonObject question(const SampleQuestion& question, int topicId) const {
        QJsonArray contents;
        for (const QString& language : m_languages)
            contents.append(content(question, language));
        // `value` returns an empty name past the end of the list, so a question with one picture
        // has null for the alternating one. An `additionalId` of 0 means none and becomes null as
        // well.
        return {{"id", question.id},
                {"number", question.id},
                {"question_contents", contents},
                {"image", picture(question.pictures.value(0))},
                {"image_alternating", picture(question.pictures.value(1))},
                {"topic_id", topicId},
                {"difficulty_id", question.difficulty},
                {"additional_question_id",
                 question.additionalId != 0 ? QJsonValue(question.additionalId) : QJsonValue()},
                {"saved_at", textOrNull(m_choices.savedAt.value(question.id))}};
    }

    static QJsonObject content(const SampleQuestion& question, const QString& language) {
        QJsonArray answers;
        // The size is read before the append, so it is the answer's own index: 0 for the first, 1
        // for the second.
        for (const SampleOption& option : question.options)
            answers.append(QJsonObject{{"correct", option.correct},
                                       {"text", option.text.in(language)},
                                       {"original_index", answers.size()}});
        return {{"languageID", language},
                {"question", question.text.in(language)},
                {"hint", textOrNull(question.hint.in(language))},
                {"answers", answers}};
    }

    QJsonValue picture(const QString& name) const {
        return name.isEmpty() ? QJsonValue() : QJsonValue(pictureRecord(name, m_baseUrl));
    }

    const QList<SampleTopic>& m_bank;
    QString m_baseUrl;
    CatalogChoices m_choices;
    QStringList m_languages;
};

} // namespace

QJsonArray sampleCatalogs(SampleSize size, const QString& baseUrl, const CatalogChoices& choices) {
    // The braces make a list that holds this one catalogue.
    return {CatalogWriter(size, baseUrl, choices).catalog(dataJson("catalog.json"))};
}

} // namespace quarn::stand_in
