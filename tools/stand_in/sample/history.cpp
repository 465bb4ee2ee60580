/*
 * Builds a repeatable answer history: the questions of the bank take turns through a fixed list of
 * practice stories, the large size is filled up with older random attempts, and the diary is then
 * written out as JSON day by day. One generator with a fixed seed passes through these steps, so
 * adding, dropping or moving a call to it changes the answers that follow. The diary is a sorted
 * map with negative day numbers, which brings the answers out oldest first.
 */
#include "tools/stand_in/sample/history.h"

#include "tools/stand_in/sample/dates.h"

#include <QRandomGenerator>

#include <algorithm>
#include <map>

namespace quarn::stand_in {
namespace {

constexpr qsizetype largeAnswerCount = 50'000;

struct Attempt {
    int question;
    bool correct;
};

/// Attempts by their day, counted from today.
using Diary = std::map<int, QList<Attempt>>;

/// How a question was practised: one letter a day, '+' for a right answer and '-' for a wrong one.
/// Under the school's rules each leaves it in the compartment noted, if it ends at most `slack`
/// days before yesterday. A story that appears twice is twice as common.
struct Story {
    // The oldest day comes first, and a dot is a day without practice.
    QLatin1StringView days;
    int slack;
};
constexpr Story stories[] = {
    {QLatin1StringView(""), 0},            // never answered
    {QLatin1StringView("+.+..+...+"), 18}, // 5
    {QLatin1StringView("+.+"), 4},         // 3
    {QLatin1StringView("+.+...+"), 10},    // 4
    {QLatin1StringView("-.+"), 1},         // 2
    {QLatin1StringView("-.+.+.+..+"), 12}, // 5
    {QLatin1StringView("+.-"), 14},        // 1
    {QLatin1StringView("-..+.+..+"), 8},   // 4
    {QLatin1StringView(""), 0},            // never answered
    {QLatin1StringView("+.+.+.-.+"), 3},   // 3
    {QLatin1StringView("+.+...+..+"), 6},  // 5
    {QLatin1StringView("+"), 1},           // 2
    {QLatin1StringView("+.+..+"), 6},      // 4
};

// Keeps the order of the bank, since the position in this list decides which story a question
// gets.
QList<int> questionIds(SampleSize size) {
    QList<int> ids;
    for (const SampleTopic& topic : questionBank(size)) {
        for (const SampleQuestion& question : topic.questions)
            ids.append(question.id);
    }
    return ids;
}

Diary tellStories(const QList<int>& questions, QRandomGenerator& random) {
    Diary diary;
    for (qsizetype index = 0; index < questions.size(); ++index) {
        const Story& story = stories[index % std::ssize(stories)];
        // The story must end yesterday at the latest. "+.+" with a slack of 4 starts between day
        // -3 and day -7, so its last letter falls between day -1 and day -5.
        int day = -int(story.days.size()) - random.bounded(story.slack + 1);
        for (const char letter : story.days) {
            if (letter != '.')
                diary[day].append({questions[index], letter == '+'});
            ++day;
        }
    }
    return diary;
}

/// Tops the diary up with practice from months ago.
void addEarlierPractice(Diary& diary, const QList<int>& questions, QRandomGenerator& random) {
    // The answers told by the stories count towards the total, so only the rest is added.
    qsizetype missing = largeAnswerCount;
    for (const auto& [day, attempts] : diary)
        missing -= attempts.size();
    for (; missing > 0; --missing) {
        const int question = questions[random.bounded(questions.size())];
        // Days -40 to -199 lie before any story, as the earliest of those starts on day -28. Three
        // of four attempts are right on average.
        diary[-random.bounded(40, 200)].append({question, random.bounded(4) != 0});
    }
}

} // namespace

QJsonArray sampleAnswers(SampleSize size) {
    QRandomGenerator random(17);
    const QList<int> questions = questionIds(size);
    Diary diary = tellStories(questions, random);
    if (size == SampleSize::large)
        addEarlierPractice(diary, questions, random);

    QJsonArray answers;
    for (const auto& [day, attempts] : diary) {
        // Each day starts again at ten, and its attempts follow one another from there.
        QDateTime moment = dayFromToday(day, QTime(10, 0));
        for (const Attempt& attempt : attempts) {
            const double answerSeconds = random.bounded(8'000, 35'000) / 1000.0;
            const double reviewSeconds = random.bounded(2'000, 14'000) / 1000.0;
            // The cast drops the fraction: 8.5 and 2.7 seconds move the clock by 11. At least 10
            // seconds pass each time, so no two answers of a day share a moment.
            moment = moment.addSecs(qint64(answerSeconds + reviewSeconds));
            answers.append(QJsonObject{{"correct", attempt.correct},
                                       {"questionID", attempt.question},
                                       {"answer_time_seconds", answerSeconds},
                                       {"review_time_seconds", reviewSeconds},
                                       {"date", isoText(moment)},
                                       {"student_learning_session_id", QJsonValue()}});
        }
    }
    return answers;
}

QJsonObject progressRecord(const QJsonArray& answers) {
    return {{"question_answers", answers}, {"progress_resets", QJsonArray()}};
}

} // namespace quarn::stand_in
