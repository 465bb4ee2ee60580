/*
 * Checks the rules behind the learning screens without starting the app. The first three tests
 * share a fixture with four questions, a calculator that knows one answer, and a listing; its
 * helper updates the listing and returns the ids in shown order. The listing lives as long as the
 * test, so one call can depend on the call before it. The remaining tests feed fixed values to the
 * statistics and text functions directly.
 */
#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/screens/homepage/goal_tab/goal_tab.h"
#include "app/screens/homepage/goal_tab/learn_recommended_card.h"
#include "app/screens/homepage/goal_tab/study_statistics.h"
#include "app/screens/homepage/learning_tab/topic_card.h"
#include "app/screens/question/overview/question_query.h"
#include "tests/app/learning/learning_fixture.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;

class QuestionListingTest : public testing::Test {
protected:
    QuestionListingTest() {
        for (const auto& asked : all) {
            // Question 2 gets number 11 and the others 111, 113 and 114, so a search for "11" hits
            // one number exactly and the rest by their beginning.
            asked->number = asked->id == 2 ? 11 : 110 + asked->id;
            asked->questionContents.append(
                V2QuestionContent{.languageID = asked->id == 4 ? "en" : "de",
                                  .question = asked->id == 2 ? "Überholen" : "Halt"});
        }
        all[1]->savedAt = onDay(0);
        calculator =
            calculatorFor({examModel(1, {topic(1, all)})}, {answer(2, onDay(0))}, onDay(0));
    }

    std::vector<qint64> list(const List<V2Question>& questions, const QuestionQuery& query,
                             const QString& language = "de") {
        listing.update(questions, query, calculator, language);
        return idsOf(listing.listed());
    }

    /// Question 3 is the additional question of 1; 2 is marked and answered; 4 has no German text.
    const List<V2Question> all{question(3, 1), question(2, 2), question(1, 3, 3), question(4, 1)};
    QuestionCalculator calculator;
    QuestionListing listing;
};

TEST_F(QuestionListingTest, FiltersSortsAndSearches) {
    using enum QuestionSort;
    // Cases that name no sort come out as with progressAsc: leaving out hard questions drops 1
    // from 1, 3, 2. In the last case the exact number 11 stands before 113 and 111 despite the
    // descending sort.
    const std::pair<QuestionQuery, std::vector<qint64>> cases[] = {
        {{.sort = progressAsc}, {1, 3, 2}},
        {{.sort = progressDesc}, {2, 1, 3}},
        {{.sort = questionNrDesc}, {3, 1, 2}},
        {{.sort = defaultSort}, {2, 1, 3}},
        {{.sort = defaultSort, .isRun = true}, {3, 2, 1}},
        {{.excluded = {QuestionFilter::difficultyHard}}, {3, 2}},
        {{.excluded = {QuestionFilter::savedQuestions}}, {1, 3}},
        {{.excluded = {QuestionFilter::notSavedQuestions}}, {2}},
        {{.text = "überHOLEN"}, {2}},
        {{.text = "zusatzfrage"}, {3}},
        {{.text = "11", .sort = questionNrDesc}, {2, 3, 1}},
    };
    for (const auto& it : cases)
        EXPECT_EQ(list(all, it.first), it.second) << "case " << &it - cases;
}

TEST_F(QuestionListingTest, KeepsARepeatedQuestionInOrderAndKnowsEachOnesPage) {
    const List<V2Question> run{all[0], all[1], makeRef(*all[0]), all[2]};
    EXPECT_THAT(list(run, {.isRun = true}), ElementsAre(1, 3, 3, 2));
    // placeOf leads from a shown position back to the given list: the shown 1, 3, 3, 2 were given
    // at 3, 0, 2, 1, which keeps the two entries with id 3 apart.
    for (qsizetype index = 0; const qsizetype page : {3, 0, 2, 1})
        EXPECT_EQ(listing.placeOf(index++), page);
}

TEST_F(QuestionListingTest, HoldsItsOrderUntilItIsAskedSomethingNew) {
    const QuestionQuery best{.sort = QuestionSort::progressDesc};
    EXPECT_THAT(list(all, best), ElementsAre(2, 1, 3));
    calculator.addAnswer(answer(2, onDay(0, QTime(13, 0)), false), onDay(0, QTime(14, 0)));
    calculator.addAnswer(answer(1, onDay(0, QTime(13, 0))), onDay(0, QTime(14, 0)));
    // New answers alone move nothing while list, query and language stay the same. The changed
    // search text in the next call sorts anew and puts the wrongly answered 2 last.
    EXPECT_THAT(list(all, best), ElementsAre(2, 1, 3));
    EXPECT_THAT(list(all, {.text = "l", .sort = best.sort}), ElementsAre(1, 3, 2));

    EXPECT_THAT(list({all[1], all[0]}, {.text = "halt"}), ElementsAre(3));
    EXPECT_THAT(list(all, {.text = "halt"}, "en"), ElementsAre(4));
}

TEST(StudyStatistics, AddsUpLocalDaysAcrossAClockChange) {
    const DateTime now = onDay(30, QTime(0, 30));
    // Day 28 is 29 March, the first day counted. Its answer is handed over in UTC, yet belongs to
    // the local day. The answer of day 32 lies after now: it is part of the total of 4, but not of
    // the running sums, which end at 3.
    const List<V2QuestionAnswer> answers{answer(1, onDay(28, QTime(0, 10)).toUtc()),
                                         answer(1, onDay(29, QTime(23, 50)), false),
                                         answer(1, onDay(30)), answer(1, onDay(32))};
    answers[0]->answerTimeSeconds = 500;
    const auto statistics = StudyStatistics::of(answers, now);
    EXPECT_EQ(statistics.firstDay, QDate(2025, 3, 29));
    EXPECT_THAT(statistics.given, ElementsAre(1, 2, 3));
    EXPECT_THAT(statistics.correct, ElementsAre(1, 1, 2));
    // One answer claims 500 seconds, yet the last value stands for 120, so a long time does not
    // count in full.
    EXPECT_DOUBLE_EQ(statistics.hours.last(), 120.0 / 3600);
    EXPECT_EQ(statistics.answers, 4);
    EXPECT_EQ(StudyStatistics::of({}, now).given.size(), 366);
}

TEST(StudyStatistics, CountTheHoursAsTheyAreShown) {
    // Singular or plural is chosen after rounding to one decimal: 0.96 and 1.04 both become 1 and
    // read "Stunde".
    const std::pair<double, const char*> cases[] = {
        {0.999, "1 Stunde gelernt"},   {0.96, "1 Stunde gelernt"},
        {1.04, "1 Stunde gelernt"},    {1.96, "2 Stunden gelernt"},
        {1.5, "1,5 Stunden gelernt"},  {0.5, "0,5 Stunden gelernt"},
        {0.04, "0 Stunden gelernt"},   {0, "0 Stunden gelernt"},
        {10.02, "10 Stunden gelernt"}, {21.05, "21,1 Stunden gelernt"},
    };
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(studiedHoursText(hours), QString(text)) << hours << " hours";
}

TEST(LearningTexts, AndDefaultsFollowTheirRules) {
    EXPECT_EQ(TopicCard::generateTitle("GW-3 Verhalten im Ver-kehr GW", "GW"),
              "Verhalten im Ver-kehr");
    EXPECT_EQ(getEmojiForProgress(4), "😴");
    EXPECT_EQ(getEmojiForProgress(5), "😣");
    EXPECT_EQ(getEmojiForProgress(100), "🚀");
    // 0.57 * 100 falls just below 57 in binary floating point and must still read 57%, whereas
    // 0.875 is cut down to 87% and not rounded up.
    EXPECT_EQ(sharePercentText(0.57), "57%");
    EXPECT_EQ(sharePercentText(0.875), "87%");
    EXPECT_EQ(LearnRecommendedCard::defaultCount(29), 10);
    EXPECT_THAT(LearnRecommendedCard::defaultDifficulties(30), ElementsAre(3, 2));
    EXPECT_EQ(LearnRecommendedCard::defaultCount(100), 30);
}

} // namespace
} // namespace quarn::test
