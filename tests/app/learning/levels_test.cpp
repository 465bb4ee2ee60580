/*
 * Checks how answers turn into question levels, and what is reckoned from levels: grades, daily
 * targets, recommended questions and generated practice data. Most tests write answers as short
 * histories, load them into a QuestionCalculator at a chosen day and compare the result with
 * numbers worked out by hand from the settings in school(). Time is passed in by the caller, so a
 * test moves to another day by naming it.
 */
#include "app/learning/fake_learning_data.h"
#include "app/learning/recommended_practice.h"
#include "tests/app/learning/learning_fixture.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Two rises on day 0 reach level 2, and the limit of two in three days allows the next two on day
// 3. Level 4 is the top.
const QString kToTheTop = "+0 +0 +3 +3";

/// "+0 -4" is a right answer on day 0 and a wrong one on day 4.
List<V2QuestionAnswer> history(const QString& text, qint64 questionId = 1) {
    List<V2QuestionAnswer> answers;
    for (const QString& step : text.split(' ', Qt::SkipEmptyParts)) {
        // Each answer comes one second after the one before, so answers of the same day have a
        // definite order even when the list is loaded backwards.
        const QTime time = QTime(8, 0).addSecs(static_cast<int>(answers.size()));
        answers.append(answer(questionId, onDay(step.mid(1).toInt(), time), step[0] == '+'));
    }
    return answers;
}

List<V2ExamModel> oneModule(qint64 questions = 1) {
    return {examModel(1, {topic(1, 1, questions)})};
}

TEST(Levels, FollowTheAnswersWhetherLoadedInAnyOrderOrAddedOneByOne) {
    const struct {
        QString history;
        int day;
        int level;
    } cases[] = {
        {"", 0, 0},
        {"+0 +0 +0", 0, 2},
        {"+0 +0 +2", 2, 2},
        {kToTheTop, 32, 4},
        {kToTheTop, 33, 3},
        {kToTheTop, 46, 3},
        {kToTheTop, 47, 2},
        {kToTheTop, 54, 1},
        {kToTheTop, 56, 1},
        {kToTheTop, 57, 0},
        {kToTheTop + " +6", 6, 4},
        {kToTheTop + " -4 +4", 4, 2},
        {kToTheTop + " -4 +6", 6, 3},
        {"+0 -0", 0, 0},
        {"+0 +3", 3, 1},
    };
    for (const auto& [text, day, level] : cases) {
        SCOPED_TRACE(text.toStdString() + " on day " + std::to_string(day));
        const auto answers = history(text);
        // The answers are loaded newest first, so the calculator has to order them by date itself.
        const auto reversed = List<V2QuestionAnswer>::from(std::vector(
            std::reverse_iterator(answers.end()), std::reverse_iterator(answers.begin())));
        const auto loaded = calculatorFor(oneModule(), reversed, onDay(day));
        EXPECT_EQ(loaded.questionPercentages().value(1), level * 25);

        // The second way starts before the first answer and takes each one at its own time. Levels
        // that fall between two answers must fall here just as they do when everything is loaded
        // at once.
        auto live = calculatorFor(oneModule(), {}, onDay(0, QTime(0, 0)));
        for (const auto& given : answers)
            live.addAnswer(given, given->date);
        live.advanceTo(onDay(day));
        EXPECT_EQ(live.levelOf(1), level);
        // Answers that bring no rise, such as the third in "+0 +0 +0", are still counted.
        EXPECT_EQ(live.questionAnswersAmount(), answers.size());
    }
}

TEST(Levels, CountLocalCalendarDaysAlsoAcrossClockChanges) {
    // Level 1 lasts three days. The answer is sent in UTC, where it may fall on another day.
    for (const int day : {0, 27, 28, 29, 237, 238, 239}) {
        // An answer one second before midnight uses up its whole first day. Given on day 27, it is
        // forgotten at the start of day 30, as is one given at 0:00, so counting 72 hours would
        // fail.
        for (const QTime time : {QTime(0, 0), QTime(23, 59, 59)}) {
            const List<V2QuestionAnswer> answers{answer(1, onDay(day, time).toUtc())};
            const DateTime midnight = onDay(day + 3, QTime(0, 0));
            using std::chrono::microseconds;
            EXPECT_EQ(calculatorFor(oneModule(), answers, midnight - microseconds(1)).levelOf(1),
                      1);
            EXPECT_EQ(calculatorFor(oneModule(), answers, midnight).levelOf(1), 0) << day;
        }
    }
}

TEST(Levels, IgnoreAnswersThatAreResetUnknownOrStillToCome) {
    // The reset clears question 1, question 3 is answered an hour after the calculator's time, and
    // 99 is in no module. Of these answers only the one to question 2 counts at first.
    const List<V2ExamModel> models{examModel(1, {topic(1, 1, 1)}), examModel(2, {topic(2, 2, 3)})};
    const List<V2QuestionAnswer> answers{answer(1, onDay(1)), answer(2, onDay(1)),
                                         answer(3, onDay(2, QTime(13, 0))), answer(99, onDay(1))};
    auto calculator = calculatorFor(models, answers, onDay(2),
                                    {V2ProgressReset{.date = onDay(2), .examModelIDs = {1}}});
    EXPECT_THAT(idsOf(calculator.getExamModelUnansweredQuestions(*models[0])), ElementsAre(1));
    EXPECT_THAT(idsOf(calculator.getExamModelUnansweredQuestions(*models[1])), ElementsAre(3));
    // Moving on to the very moment of the answer is enough for it to count, and the return value
    // reports the change.
    EXPECT_TRUE(calculator.advanceTo(onDay(2, QTime(13, 0))));
    EXPECT_EQ(calculator.levelOf(3), 1);

    // A reset that names no modules applies to all of them, so question 2 is cleared as well.
    calculator = calculatorFor(models, answers, onDay(2), {V2ProgressReset{.date = onDay(2)}});
    EXPECT_FALSE(calculator.isAnswered(2));
}

// Limited means that a right answer would bring no rise now: after two rises within three days, or
// on the day of a wrong answer. At the top there is nothing left to gain, so it is not limited
// even after two rises on the same day.
TEST(Levels, ReachTheirLimitOnlyBelowTheTop) {
    const auto limited = [](const QString& text, int day) {
        return calculatorFor(oneModule(), history(text), onDay(day))
            .reachedLimitForQuestionInPeriod(1, onDay(day));
    };
    EXPECT_FALSE(limited("+0", 0));
    EXPECT_TRUE(limited("+0 +0", 2));
    EXPECT_FALSE(limited("+0 +0", 3));
    EXPECT_TRUE(limited("-0", 0));
    EXPECT_FALSE(limited(kToTheTop, 3));
}

TEST(Grades, ShareOutAHundredAndCountASharedQuestionOnce) {
    // The third module only repeats a question of the first.
    const List<V2ExamModel> models{examModel(1, {topic(1, 1, 3)}), examModel(2, {topic(2, 3, 4)}),
                                   examModel(3, {topic(3, 1, 1)})};
    auto answers = history(kToTheTop, 1);
    answers.appendAll(history("+3 +3", 3));
    const auto calculator = calculatorFor(models, answers, onDay(3));

    const Grades first = calculator.getExamModelGrades(*models[0]);
    // Three questions on three different levels make 33.3 % each. Rounding down leaves one point,
    // which goes to the first share so that the sum is 100.
    EXPECT_THAT(ListGrade::percentages(first), ElementsAre(34, 0, 33, 0, 33));
    EXPECT_EQ(ListGrade::totalPercentage(first), 50);
    // Question 3 already counts under the first module, which leaves question 4. The topic below
    // still counts both: levels 2 and 0 of 4 make 25 %.
    EXPECT_EQ(ListGrade::questionsCount(calculator.getExamModelGrades(*models[1])), 1);
    EXPECT_THAT(calculator.getExamModelGrades({.id = 9}), IsEmpty());
    EXPECT_EQ(calculator.getTopicPercentageCount({.id = 2}).percentage, 25);
    // Levels 4, 0, 2 and 0 of 4: each question weighs once, under the first module that has it.
    EXPECT_EQ(calculator.totalPercentage({goalFor(1), goalFor(2, false), goalFor(3), goalFor(9)}),
              37.5);
    // The only question of module 3 counts under module 1, so on its own the module has nothing to
    // weigh and gives 0, although that question is at the top.
    EXPECT_EQ(calculator.totalPercentage({goalFor(3)}), 0);
    EXPECT_EQ(calculator.totalPercentage({goalFor(1), goalFor(3)}), 50);
}

TEST(DailyTarget, SpreadsTheMissingLevelsOverTheDaysLeft) {
    List<V2QuestionAnswer> learned;
    for (int id = 1; id <= 500; ++id)
        learned.appendAll(history(kToTheTop, id));
    List<V2QuestionAnswer> onlyToday;
    for (int id = 1; id <= 500; ++id)
        onlyToday.appendAll(history("+10 +10", id));

    const auto target = [](const List<V2QuestionAnswer>& answers, int day, double share,
                           bool studying = true, qint64 questions = 1000) {
        return calculatorFor(oneModule(questions), answers, onDay(10))
            .todayRequiredAnswers(*school()->learningAlgorithm, {goalFor(1, studying)}, onDay(day),
                                  share, onDay(10));
    };
    // A thousand questions have 4000 levels, and 90 % of them is 3600. Days 10 to 39 are 30 days
    // with today included, which gives 120 a day.
    EXPECT_EQ(target({}, 39, 0.9), 120);
    // The 500 learned questions are at level 4 today but will have fallen to 3 by day 39. That
    // leaves 3600 - 1500 = 2100, or 70 a day.
    EXPECT_EQ(target(learned, 39, 0.9), 70);
    // Answers given today do not lower today's target: 3600 over two days stays 1800.
    EXPECT_EQ(target(onlyToday, 11, 0.9), 1800);
    // A date in the past counts as one day left. The next case would need 12000 answers and is
    // capped at 10000, and the one after it has already reached its goal but still asks for the
    // minimum of 50.
    EXPECT_EQ(target({}, 2, 0.9), 3600);
    EXPECT_EQ(target({}, 2, 1, true, 3000), 10000);
    EXPECT_EQ(target(learned, 10, 0.1), 50);
    EXPECT_EQ(target({}, 39, 0.9, false), 0);
}

TEST(DailyTarget, CountsTodaysRightAnswersInTheGoalsModules) {
    // Only the answer at 0:00 on day 5 counts. The others are from the day before, wrong, a minute
    // in the future, or for a question outside the module. The goal counts although it is not
    // being studied.
    const List<V2QuestionAnswer> answers{
        answer(1, onDay(4, QTime(23, 59))), answer(1, onDay(5, QTime(0, 0))),
        answer(1, onDay(5), false), answer(1, onDay(5, QTime(12, 1))), answer(2, onDay(5))};
    const auto calculator = calculatorFor(oneModule(), answers, onDay(5));
    EXPECT_EQ(calculator.todayMadeAnswers({goalFor(1, false)}, onDay(5)), 1);
}

TEST(RecommendedPractice, FavoursLowLevelsAndTakesStuckQuestionsLast) {
    // Question 1 is new, 2 is at level 2, 3 is locked by today's wrong answer, and 4 has a
    // difficulty that is not asked for.
    const List<V2ExamModel> models{
        examModel(1, {topic(1, {question(1), question(2), question(3), question(4, 2)})})};
    auto answers = history("+0 +0", 2);
    answers.appendAll(history("-3", 3));
    const auto calculator = calculatorFor(models, answers, onDay(3));
    std::mt19937 random(1);
    const auto pick = [&](qsizetype count, bool studying = true) {
        return idsOf(pickRecommendedQuestions(calculator, {goalFor(1, studying)}, {1}, count,
                                              onDay(3), random));
    };

    // The weights are 25 · 2 and 9 · (1 + 3/64), which gives the new question 84 %.
    int newOneFirst = 0;
    for (int i = 0; i < 1000; ++i)
        newOneFirst += pick(1) == std::vector<qint64>{1};
    // For 1000 draws at 84 % the standard deviation is about 12, so a margin of 40 rarely fails by
    // chance while a wrong weight still shows.
    EXPECT_NEAR(newOneFirst, 841, 40);
    EXPECT_THAT(pick(2), UnorderedElementsAre(1, 2));
    // The locked question 3 is used only when the others do not suffice. Question 4 is left out
    // even though nine were asked for.
    EXPECT_THAT(pick(9), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(pick(-1), IsEmpty());
    EXPECT_THAT(pick(2, false), IsEmpty());
}

TEST(FakeLearningData, SpreadsQuestionsOverTheCompartmentsWithoutTouchingToday) {
    std::mt19937 random(1);
    const auto answers =
        generateFakeLearningData(calculatorFor(oneModule(200), {}, onDay(50)), onDay(50), random);
    // The answers go into a new calculator of the same day. None of the five shares may be 0, and
    // no right answer may fall on today.
    const auto calculator = calculatorFor(oneModule(200), answers, onDay(50));
    EXPECT_THAT(ListGrade::percentages(calculator.gradesOf(calculator.allQuestions())),
                testing::Each(testing::Gt(0)));
    EXPECT_EQ(calculator.todayMadeAnswers({goalFor(1)}, onDay(50)), 0);
}

TEST(Levels, StayAtZeroWithoutCompartmentsOrWithNegativeSettings) {
    const auto negative = school();
    // Taken at face value, a penalty of -5 would lift the level after a wrong answer.
    negative->learningAlgorithm->maxLevelUpAmount = -1;
    negative->learningAlgorithm->penaltyAmount = -5;
    const auto empty = school();
    empty->learningAlgorithm->compartments.clear();
    for (const auto& broken : {negative, empty, Ref<V2DrivingSchool>()}) {
        auto calculator = calculatorFor(oneModule(), history("-0 +1 +2"), onDay(2));
        // The calculator first works with proper settings, so this call also has to replace levels
        // it has already reckoned. A null school must be accepted too.
        calculator.setDrivingSchool(broken, onDay(2));
        EXPECT_EQ(calculator.questionPercentages().value(1), 0);
        EXPECT_EQ(calculator.totalPercentage({goalFor(1)}), 0);
    }
}

} // namespace
} // namespace quarn::test
