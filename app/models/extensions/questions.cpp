#include "app/models/extensions/questions.h"

#include "app/models/extensions/localized_text.h"
#include "app/models/records/catalog.h"
#include "app/models/records/languages.h"
#include "app/models/records/progress.h"
#include "core/failure.h"
#include "intl_extractor/intl.h"

namespace quarn {

namespace {

constexpr qsizetype maxAnswers = 4;
constexpr double maxStudiedSeconds = 120;

/// The number of answers that all of the contents have.
qsizetype checkedAnswerCount(const List<V2QuestionContent>& contents) {
    const qsizetype count = contents.front()->answers.size();
    if (count < 1 || count > maxAnswers)
        throw Failure(QString("Only 1–4 answers are supported; found %1.").arg(count));
    for (const auto& content : contents) {
        if (content->answers.size() != count) {
            throw Failure(QString("Inconsistent answer counts: expected %1, found %2.")
                              .arg(count)
                              .arg(content->answers.size()));
        }
    }
    return count;
}

} // namespace

std::optional<DateTime> Answers::age(const V2Question& question, const AnswersByQuestion& answers) {
    const auto given = answers.constFind(question.id);
    if (given == answers.constEnd() || given->isEmpty())
        return std::nullopt;
    return (*std::ranges::max_element(*given, {}, &V2QuestionAnswer::date))->date;
}

Ref<V2QuestionContent> Answers::dataByLanguageID(const V2Question& question,
                                                 const QString& languageID) {
    return question.questionContents.firstWhere(
        [&](const auto& content) { return content->languageID == languageID; });
}

Ref<V2QuestionContent> Answers::dataByLanguage(const V2Question& question,
                                               const V2Language& language) {
    return dataByLanguageID(question, language.id);
}

QList<bool> Answers::correctAnswers(const V2Question& question) {
    QList<bool> flags;
    if (const auto content = question.questionContents.value(0)) {
        for (const auto& answer : content->answers)
            flags.append(answer->correct);
    }
    return flags;
}

void Answers::randomizeOrder(V2Question& question, QRandomGenerator& random) {
    if (question.questionContents.isEmpty())
        return;
    // Fisher-Yates, with each swap made in every language.
    for (qsizetype last = checkedAnswerCount(question.questionContents) - 1; last > 0; --last) {
        const qsizetype other = random.bounded(int(last) + 1);
        for (const auto& content : question.questionContents)
            std::swap(content->answers[last], content->answers[other]);
    }
}

QString Answers::getQuestionNumber(const V2Question& question, const QuestionHeading& heading) {
    QStringList parts;
    if (heading.examModel) {
        if (const auto abbreviation = textIn(heading.examModel->abbreviations, heading.languageID))
            parts << *abbreviation;
    }
    const QString kind = heading.isAdditional ? intl("Zusatzfrage") : intl("Hauptfrage");
    parts << kind + ' ' + QString::number(question.number);
    if (heading.difficulty) {
        const qint64 points = heading.isAdditional ? heading.difficulty->ratingAdditionalQuestionOne
                                                   : heading.difficulty->ratingMainQuestion;
        parts << i18nPlural("{amount} Punkte", {{"amount", points}}, points);
    }
    return parts.join(" - ");
}

Ref<V2Question> V2ExamQuestion::fromV2Question(const V2Question& question,
                                               Ref<V2ExamModel> examModel) {
    const Ref<V2Question> drawn = makeRef(question);
    drawn->savedAt.reset();
    drawn->examModel = std::move(examModel);
    return drawn;
}

double QuestionAnswerStudiedTime::totalTimeHours(const V2QuestionAnswer& answer) {
    const double seconds = answer.answerTimeSeconds + answer.reviewTimeSeconds.value_or(0);
    return std::min(seconds, maxStudiedSeconds) / 3600;
}

List<V2Topic> ExamModelTopics::topics(const V2ExamModel& examModel) {
    List<V2Topic> all;
    for (const auto& part : examModel.examModelParts)
        all.appendAll(part->topics);
    return all;
}

} // namespace quarn
