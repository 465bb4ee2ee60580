#include "app/screens/homepage/goal_tab/goal_facts.h"
#include "app/screens/homepage/goal_tab/learn_recommended_card.h"
#include "app/screens/homepage/goal_tab/study_statistics.h"
#include "app/screens/homepage/learning_tab/topic_card.h"
#include "app/screens/question/overview/question_query.h"
#include "tests/app/learning/learning_fixture.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;

TEST(QuestionQuery, FiltersSortsAndSearches) {
    // Question 3 is the additional question of 1; 4 has no German text.
    const List<V2Question> all{question(3, 1), question(2, 2), question(1, 3, 3), question(4, 1)};
    for (const auto& asked : all) {
        asked->number = asked->id == 2 ? 11 : 110 + asked->id;
        asked->questionContents.append(
            V2QuestionContent{.languageID = asked->id == 4 ? "en" : "de",
                              .question = asked->id == 2 ? "Überholen" : "Halt"});
    }
    const auto calculator =
        calculatorFor({examModel(1, {topic(1, all)})}, {answer(2, onDay(0))}, onDay(0));

    using enum QuestionSort;
    const std::pair<QuestionQuery, std::vector<qint64>> cases[] = {
        {{.sort = progressAsc}, {1, 3, 2}},
        {{.sort = progressDesc}, {2, 1, 3}},
        {{.sort = questionNrDesc}, {3, 1, 2}},
        {{.sort = defaultSort}, {2, 1, 3}},
        {{.sort = defaultSort, .isRun = true}, {3, 2, 1}},
        {{.excluded = {QuestionFilter::difficultyHard}}, {3, 2}},
        {{.text = "überHOLEN"}, {2}},
        {{.text = "zusatzfrage"}, {3}},
        {{.text = "11", .sort = questionNrDesc}, {2, 3, 1}},
    };
    for (const auto& it : cases)
        EXPECT_EQ(idsOf(it.first.apply(all, calculator, "de")), it.second)
            << "case " << &it - cases;
    EXPECT_THAT(idsOf(QuestionQuery{.isRun = true}.apply({all[1], all[1]}, calculator, "de")),
                ElementsAre(2, 2));
}

TEST(StudyStatistics, AddsUpLocalDaysAcrossAClockChange) {
    const DateTime now = onDay(30, QTime(0, 30));
    const List<V2QuestionAnswer> answers{answer(1, onDay(28, QTime(0, 10)).toUtc()),
                                         answer(1, onDay(29, QTime(23, 50)), false),
                                         answer(1, onDay(30)), answer(1, onDay(32))};
    answers[0]->answerTimeSeconds = 500;
    const auto statistics = StudyStatistics::of(answers, now);
    EXPECT_EQ(statistics.firstDay, QDate(2025, 3, 29));
    EXPECT_THAT(statistics.given, ElementsAre(1, 2, 3));
    EXPECT_THAT(statistics.correct, ElementsAre(1, 1, 2));
    EXPECT_DOUBLE_EQ(statistics.hours.last(), 120.0 / 3600);
    EXPECT_EQ(statistics.answers, 4);
    EXPECT_EQ(StudyStatistics::of({}, now).given.size(), 366);
}

TEST(LearningTexts, AndDefaultsFollowTheirRules) {
    EXPECT_EQ(TopicCard::generateTitle("GW-3 Verhalten im Ver-kehr GW", "GW"),
              "Verhalten im Ver-kehr");
    EXPECT_EQ(sharePercentText(0.57), "57%");
    EXPECT_EQ(sharePercentText(0.875), "87%");
    EXPECT_EQ(LearnRecommendedCard::defaultCount(29), 10);
    EXPECT_THAT(LearnRecommendedCard::defaultDifficulties(30), ElementsAre(3, 2));
    EXPECT_EQ(LearnRecommendedCard::defaultCount(100), 30);
}

} // namespace
} // namespace quarn::test
