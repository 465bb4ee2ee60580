#pragma once

#include "app/models/records/fwd.h"
#include "core/date_time.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>

namespace quarn {

/// The learner's answers by the id of their question.
using AnswersByQuestion = QHash<qint64, List<V2QuestionAnswer>>;

/// What a question's heading says beyond the question itself; the learning engine knows it.
struct QuestionHeading {
    bool isAdditional = false;
    /// Without one the heading names no points.
    Ref<V2Difficulty> difficulty;
    /// With one the heading begins with its abbreviation in `languageID`.
    Ref<V2ExamModel> examModel;
    QString languageID;
};

namespace Answers {

/// When the question was last answered.
std::optional<DateTime> age(const V2Question& question, const AnswersByQuestion& answers);

/// The question in exactly that language, or an empty Ref.
Ref<V2QuestionContent> dataByLanguageID(const V2Question& question, const QString& languageID);
Ref<V2QuestionContent> dataByLanguage(const V2Question& question, const V2Language& language);

/// For each answer, in the order shown, whether it is right.
QList<bool> correctAnswers(const V2Question& question);

/// Shuffles the answers in place, alike in every language. Throws Failure, and changes nothing,
/// unless every language has the same number of one to four answers.
void randomizeOrder(V2Question& question, QRandomGenerator& random = *QRandomGenerator::global());

/// The line above a question: "B - Zusatzfrage 7 - 1 Punkt".
QString getQuestionNumber(const V2Question& question, const QuestionHeading& heading);

} // namespace Answers

namespace V2ExamQuestion {

/// The question as drawn for an exam: a V2Question of its own whose `examModel` is set. It shares
/// its contents with the catalogue, so shuffling one shuffles both, and it starts out unmarked.
Ref<V2Question> fromV2Question(const V2Question& question, Ref<V2ExamModel> examModel);

} // namespace V2ExamQuestion

namespace QuestionAnswerStudiedTime {

/// The time spent answering and reviewing. At most two minutes count: the learner may have left.
double totalTimeHours(const V2QuestionAnswer& answer);

} // namespace QuestionAnswerStudiedTime

namespace ExamModelTopics {

/// A new list of the topics of all parts, in order; one that two parts share is listed twice.
List<V2Topic> topics(const V2ExamModel& examModel);

} // namespace ExamModelTopics

} // namespace quarn
