/*
 * Keeps one standing for each question of the catalogues and derives its level from the answers
 * that count. The setters replace one input and then rebuild all standings, while addAnswer
 * normally updates a single one. Both ways send an answer through admit, which holds back those
 * wiped by a reset or dated in the future. Most queries read the stored levels, so advanceTo has
 * to run first when time has passed; those that ask about a given day replay the stored histories
 * instead.
 */
#include "app/learning/question_calculator.h"

#include "app/models/records/catalog.h"
#include "app/models/records/goal.h"
#include "app/models/records/learning_algorithm.h"
#include "app/models/records/profile.h"
#include "app/models/records/progress.h"
#include "app/models/records/questions.h"

#include <QSet>

namespace quarn {
namespace {

constexpr double kLowestDailyTarget = 50;
constexpr double kHighestDailyTarget = 10'000;

QList<qint64> examModelIdsOf(const List<V2GoalExamModelSetting>& settings) {
    QList<qint64> ids;
    for (const auto& setting : settings)
        ids.append(setting->examModelID);
    return ids;
}

// The history is sorted by date and therefore also by day, which the binary search needs. With
// days 5, 7, 7, 9 and day 7, only the first answer is left. The result is a view into the same
// memory, not a copy.
AnswerHistory before(Day day, AnswerHistory history) {
    return {history.begin(), std::ranges::lower_bound(history, day, {}, &DatedAnswer::day)};
}

} // namespace

void QuestionCalculator::setDrivingSchool(const Ref<V2DrivingSchool>& school, DateTime now) {
    m_school = school;
    const bool hasRules = school && school->learningAlgorithm;
    // Rules without compartments keep each question at level 0 and make gradesOf return no grades.
    m_rules = hasRules ? LevelRules(*school->learningAlgorithm) : LevelRules();
    recompute(now);
}

void QuestionCalculator::setCatalogs(const List<V2QuestionCatalog>& catalogs, DateTime now) {
    CatalogIndex::setCatalogs(catalogs);
    recompute(now);
}

void QuestionCalculator::setProgress(const Ref<V2QuestionProgress>& progress, DateTime now) {
    m_progress = progress;
    recompute(now);
}

void QuestionCalculator::addAnswer(const Ref<V2QuestionAnswer>& answer, DateTime now) {
    // This must come before the append: a recompute that already saw the new answer would put it
    // into the history, and the insertion below would add it a second time.
    advanceTo(now);
    if (!m_progress)
        m_progress = V2QuestionProgress{};
    m_progress->questionAnswers.append(answer);
    ++m_revision;

    // An answer dated in the future stays in the progress list but out of the history. Its date is
    // noted by admit, so that a later advanceTo counts it once it is due.
    if (Standing* const standing = admit(*answer, now)) {
        auto& history = standing->history;
        // Inserting behind answers of the same date keeps the order of arrival, just as the stable
        // sort in recompute does.
        history.insert(std::ranges::upper_bound(history, answer->date, {}, &DatedAnswer::date),
                       {answer->date, dayOf(answer->date), answer->correct});
        updateLevel(answer->questionID, *standing);
    }
}

bool QuestionCalculator::advanceTo(DateTime now) {
    // A new day matters even without new answers, because levels can be forgotten as days pass.
    // The comparison is for inequality, so a clock set back to an earlier day also leads to a
    // recompute.
    const bool isStale = dayOf(now) != m_today || (m_nextDueAnswer && *m_nextDueAnswer <= now);
    if (isStale)
        recompute(now);
    return isStale;
}

void QuestionCalculator::recompute(DateTime now) {
    ++m_revision;
    m_today = dayOf(now);
    // Cleared before the answers are looked at again, since admit can only move this date to an
    // earlier one.
    m_nextDueAnswer.reset();
    m_percentages.clear();
    m_standings.clear();
    m_standings.reserve(allQuestions().size());
    // Each known question gets a standing before the answers are read; admit drops an answer whose
    // question has none.
    for (const auto& question : allQuestions())
        m_standings.insert(question->id, {});
    if (!m_progress)
        return;

    // The resets come first because admit compares each answer with the countsFrom that they set.
    applyResets();
    LocalDays localDays;
    for (const auto& answer : m_progress->questionAnswers) {
        if (Standing* const standing = admit(*answer, now))
            standing->history.push_back({answer->date, localDays(answer->date), answer->correct});
    }
    for (auto&& [id, standing] : m_standings.asKeyValueRange()) {
        // Answers that already arrive in order need just this linear check. Those of equal date
        // keep their order in the list.
        if (!std::ranges::is_sorted(standing.history, {}, &DatedAnswer::date))
            std::ranges::stable_sort(standing.history, {}, &DatedAnswer::date);
        updateLevel(id, standing);
    }
}

void QuestionCalculator::applyResets() {
    for (const auto& reset : m_progress->progressResets) {
        const auto& ids = reset->examModelIDs;
        for (const auto& question : ids.empty() ? allQuestions() : questionsOfExamModels(ids)) {
            auto& countsFrom = m_standings[question->id].countsFrom;
            // An empty optional compares less than any date, so the first reset always takes
            // effect, and after that the latest wins whatever the order of the list: resets on
            // days 3 and 1 leave day 3.
            countsFrom = std::max(countsFrom, std::optional(reset->date));
        }
    }
}

QuestionCalculator::Standing* QuestionCalculator::admit(const V2QuestionAnswer& answer,
                                                        DateTime now) {
    const auto standing = m_standings.find(answer.questionID);
    // Without a reset, countsFrom is empty and the comparison is false, so the answer passes. An
    // answer dated exactly at the reset still counts.
    if (standing == m_standings.end() || answer.date < standing->countsFrom)
        return nullptr;
    if (answer.date > now) {
        m_nextDueAnswer = std::min(m_nextDueAnswer.value_or(answer.date), answer.date);
        return nullptr;
    }
    // The pointer leads into the hash and is good only until the hash is next changed, so callers
    // use it at once.
    return &*standing;
}

void QuestionCalculator::updateLevel(qint64 questionId, Standing& standing) {
    standing.level = m_rules.levelOn(m_today, standing.history);
    m_percentages.insert(questionId, m_rules.percentage(standing.level));
}

List<V2QuestionAnswer> QuestionCalculator::questionAnswers() const {
    return m_progress ? m_progress->questionAnswers : List<V2QuestionAnswer>();
}

int QuestionCalculator::levelOf(qint64 questionId) const {
    const auto standing = m_standings.find(questionId);
    return standing == m_standings.end() ? 0 : standing->level;
}

// The result is a view of the standing's own vector. It must not be kept across a setter,
// addAnswer or an advanceTo that recomputes, which may move or destroy the answers. An unknown
// question yields an empty view.
AnswerHistory QuestionCalculator::historyOf(qint64 questionId) const {
    const auto standing = m_standings.find(questionId);
    return standing == m_standings.end() ? AnswerHistory() : standing->history;
}

bool QuestionCalculator::reachedLimitForQuestionInPeriod(qint64 questionId, DateTime now) const {
    const Day today = dayOf(now);
    // The level is replayed for the day of the given time instead of taken from the standing,
    // which may date from an earlier day. That day must not lie before the last answer in the
    // history.
    const AnswerHistory history = historyOf(questionId);
    return m_rules.levelOn(today, history) < m_rules.topLevel() &&
           !m_rules.canRiseOn(today, history);
}

Grades QuestionCalculator::gradesOf(const List<V2Question>& questions) const {
    Grades grades(m_rules.levelCount());
    // Without levels there is no grade to put a question in, and the index below would be out of
    // range.
    if (grades.empty())
        return grades;
    QSet<qint64> seen;
    for (const auto& question : questions) {
        if (!seen.contains(question->id)) {
            seen.insert(question->id);
            // Grades run from the highest level down: with five levels, a question at level 4 goes
            // to index 0 and one at level 0 to index 4.
            grades[m_rules.topLevel() - levelOf(question->id)].questions.append(question);
        }
    }
    GradesContainer::updateValues(grades);
    return grades;
}

Grades QuestionCalculator::getExamModelGrades(const V2ExamModel& model) const {
    return examModelByID(model.id) ? gradesOf(ownQuestions(model)) : Grades();
}

List<V2Question>
QuestionCalculator::getExamModelUnansweredQuestions(const V2ExamModel& model) const {
    return getExamModelQuestions(model).where(
        [this](const auto& it) { return !isAnswered(it->id); });
}

PercentageCount QuestionCalculator::percentageCountOf(const List<V2Question>& questions) const {
    if (questions.empty())
        return {};
    int levels = 0;
    for (const auto& question : questions)
        levels += levelOf(question->id);
    // The levels are summed first and converted once, which relies on percentage being
    // proportional to the level, also beyond the top one. With top level 4, levels 4 and 0 sum to
    // 4, so 100 / 2 gives 50. A question listed twice counts twice.
    return {m_rules.percentage(levels) / static_cast<double>(questions.size()), questions.size()};
}

PercentageCount QuestionCalculator::getTopicPercentageCount(const V2Topic& topic) const {
    return percentageCountOf(topicQuestions(topic.id));
}

List<V2Question>
QuestionCalculator::studiedQuestions(const List<V2GoalExamModelSetting>& settings) const {
    return questionsOfExamModels(
        examModelIdsOf(settings.where([](const auto& it) { return it->currentlyStudying; })));
}

double QuestionCalculator::totalPercentage(const List<V2GoalExamModelSetting>& settings) const {
    double weighted = 0;
    double weights = 0;
    for (const auto& setting : settings) {
        if (const auto model = examModelByID(setting->examModelID)) {
            // Weighted by the questions that its grades hold: a question that an earlier module
            // shares counts there, and a module that shares them all adds nothing.
            const Grades grades = getExamModelGrades(*model);
            const auto weight = static_cast<double>(ListGrade::questionsCount(grades));
            const double percentage = ListGrade::totalPercentage(grades);
            // A single percentage that is not finite would spoil the whole sum, so such a model is
            // left out along with its weight.
            if (weight == 0 || !std::isfinite(percentage))
                continue;
            weighted += weight * percentage;
            weights += weight;
        }
    }
    // For example, 30 questions at 50 and 10 at 90 give 2400 / 40 = 60. Without any weight the
    // division would be 0 / 0.
    return weights == 0 ? 0 : weighted / weights;
}

int QuestionCalculator::todayRequiredAnswers(const V2LearningAlgorithm& algorithm,
                                             const List<V2GoalExamModelSetting>& settings,
                                             DateTime targetDate, double share,
                                             DateTime now) const {
    // The levels are worked out with the algorithm passed in, which may differ from that of the
    // current school; the stored histories hold plain answers and fit either.
    const LevelRules rules(algorithm);
    const List<V2Question> questions = studiedQuestions(settings);
    if (questions.empty() || rules.topLevel() == 0 || !std::isfinite(share))
        return 0;

    const Day today = dayOf(now);
    const qint64 daysAhead = std::max<qint64>(dayOf(targetDate) - today, 0);
    // Looking further ahead than the forgetting period changes nothing, as by then all that can be
    // forgotten has been. With a period of 10 days, a target 30 days away is judged at today + 10.
    const Day horizon = today + std::min(daysAhead, rules.forgetAnswersAfterDays());
    double kept = 0;
    // Today's answers are left out, so the target does not shrink while the learner works towards
    // it.
    for (const auto& question : questions)
        kept += rules.levelOn(horizon, before(today, historyOf(question->id)));

    const double wanted =
        std::round(share * static_cast<double>(questions.size() * rules.topLevel()));
    // Today counts as a day to practise, which also keeps the divisor above zero when the target
    // date is today or past. For 100 questions, top level 4 and a share of 0.9, 360 rises are
    // wanted; with 60 kept and 4 days ahead, that makes 300 / 5 = 60 a day.
    const double perDay = std::ceil((wanted - kept) / static_cast<double>(daysAhead + 1));
    // Clamping before the cast keeps a huge value within int. A goal already reached gives a
    // negative or zero number and so the lowest target.
    return static_cast<int>(std::clamp(perDay, kLowestDailyTarget, kHighestDailyTarget));
}

int QuestionCalculator::todayMadeAnswers(const List<V2GoalExamModelSetting>& settings,
                                         DateTime now) const {
    QSet<qint64> ids;
    for (const auto& question : questionsOfExamModels(examModelIdsOf(settings)))
        ids.insert(question->id);
    const DateTime midnight = DateTime::local(now.localDate());
    // This reads the raw list and not the histories, so an answer given today still counts after a
    // reset has wiped it from the levels.
    return static_cast<int>(std::ranges::count_if(questionAnswers(), [&](const auto& answer) {
        return answer->correct && answer->date >= midnight && answer->date <= now &&
               ids.contains(answer->questionID);
    }));
}

} // namespace quarn
