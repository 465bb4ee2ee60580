#pragma once

#include "app/learning/catalog_index.h"
#include "app/learning/grade.h"
#include "app/learning/level_rules.h"

#include <optional>

namespace quarn {

struct PercentageCount {
    /// The mean level of the questions, from 0 to 100.
    double percentage = 0;
    qsizetype count = 0;
};

/// The learning model of one learner: the catalogues, the answers, and the levels that follow from
/// them. Levels are as of the `now` given last. Assigning a new one forgets the learner.
class QuestionCalculator : public CatalogIndex {
public:
    void setDrivingSchool(const Ref<V2DrivingSchool>& school, DateTime now);
    void setCatalogs(const List<V2QuestionCatalog>& catalogs, DateTime now);
    /// Keeps the record itself; `addAnswer` appends to its list.
    void setProgress(const Ref<V2QuestionProgress>& progress, DateTime now);
    /// Recomputes only the answered question, unless the day has changed.
    void addAnswer(const Ref<V2QuestionAnswer>& answer, DateTime now);
    /// Brings the levels up to `now`. Returns whether time has changed anything that they rest on.
    bool advanceTo(DateTime now);

    /// Changes whenever levels or catalogues may have; a key for what is derived from them.
    qint64 revision() const { return m_revision; }
    const Ref<V2DrivingSchool>& drivingSchool() const { return m_school; }
    const LevelRules& rules() const { return m_rules; }
    List<V2QuestionAnswer> questionAnswers() const;
    qsizetype questionAnswersAmount() const { return questionAnswers().size(); }

    /// From question id to its level percentage; a question without an entry has 0.
    const QHash<qint64, double>& questionPercentages() const { return m_percentages; }
    int levelOf(qint64 questionId) const;
    /// Whether the question has an answer that counts.
    bool isAnswered(qint64 questionId) const { return !historyOf(questionId).empty(); }
    AnswerHistory historyOf(qint64 questionId) const;
    /// Whether a question below the top level would stay where it is after a right answer.
    bool reachedLimitForQuestionInPeriod(qint64 questionId, DateTime now) const;

    /// The distinct questions of the list, by level.
    Grades gradesOf(const List<V2Question>& questions) const;
    /// A question that several exam models share counts only under the first of them.
    Grades getExamModelGrades(const V2ExamModel& model) const;
    List<V2Question> getExamModelUnansweredQuestions(const V2ExamModel& model) const;
    PercentageCount percentageCountOf(const List<V2Question>& questions) const;
    PercentageCount getTopicPercentageCount(const V2Topic& topic) const;

    /// The distinct questions of the exam models that are being studied.
    List<V2Question> studiedQuestions(const List<V2GoalExamModelSetting>& settings) const;
    /// The progress from 0 to 100 over the exam models of all settings, studied or not.
    double totalPercentage(const List<V2GoalExamModelSetting>& settings) const;
    /// How many right answers a day reach `share` (0 to 1) by `targetDate`.
    int todayRequiredAnswers(const V2LearningAlgorithm& algorithm,
                             const List<V2GoalExamModelSetting>& settings, DateTime targetDate,
                             double share, DateTime now) const;
    /// Today's right answers in the exam models of all settings, studied or not.
    int todayMadeAnswers(const List<V2GoalExamModelSetting>& settings, DateTime now) const;

private:
    struct Standing {
        std::vector<DatedAnswer> history;
        /// Answers before this moment were wiped by a reset.
        std::optional<DateTime> countsFrom;
        int level = 0;
    };

    void recompute(DateTime now);
    void applyResets();
    /// The standing that `answer` counts for at `now`, if any.
    Standing* admit(const V2QuestionAnswer& answer, DateTime now);
    void updateLevel(qint64 questionId, Standing& standing);

    Ref<V2DrivingSchool> m_school;
    Ref<V2QuestionProgress> m_progress;
    LevelRules m_rules;
    QHash<qint64, Standing> m_standings;
    QHash<qint64, double> m_percentages;
    Day m_today = 0;
    /// The date of the earliest answer that lay in the future when it was looked at.
    std::optional<DateTime> m_nextDueAnswer;
    qint64 m_revision = 0;
};

} // namespace quarn
