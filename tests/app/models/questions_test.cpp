/*
 * Checks the helpers around questions: shuffling and finding answers, headings, questions drawn
 * for an exam, and studied time. Most questions come from questionWith, which numbers the answers
 * in their starting order; orderOf reads those numbers back as a string, so a shuffle, or the lack
 * of one, can be compared at a glance.
 */
#include "app/models/codec.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/catalog.h"
#include "app/models/records/progress.h"
#include "core/failure.h"

#include <gmock/gmock.h>

#include <set>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using testing::ThrowsMessage;

/// A question with one content for each count; the first answer of each is the right one.
V2Question questionWith(std::initializer_list<int> answerCounts) {
    V2Question question{.id = 1, .number = 7};
    for (const int count : answerCounts) {
        V2QuestionContent content;
        for (int i = 0; i < count; ++i)
            content.answers.append(V2QuestionContentAnswer{.correct = i == 0, .originalIndex = i});
        question.questionContents.append(makeRef(content));
    }
    return question;
}

QString orderOf(const V2Question& question, int content) {
    QString order;
    for (const auto& answer : question.questionContents[content]->answers)
        order += QString::number(answer->originalIndex);
    return order;
}

TEST(Answers, ShufflingReachesEveryOrderAndKeepsTheLanguagesInStep) {
    QRandomGenerator random(1);
    std::set<QString> orders;
    // Four answers have 4! = 24 orders. With even odds, 400 draws miss one of them about once in a
    // million runs, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i) {
        V2Question question = questionWith({4, 4});
        Answers::randomizeOrder(question, random);
        ASSERT_EQ(orderOf(question, 0), orderOf(question, 1));
        // The right answer started at index 0, so its flag must stand where the digit 0 ended up.
        ASSERT_EQ(Answers::correctAnswers(question).indexOf(true),
                  orderOf(question, 0).indexOf('0'));
        orders.insert(orderOf(question, 0));
    }
    EXPECT_EQ(orders.size(), 24u);
}

TEST(Answers, AShuffleThatFailsChangesNothing) {
    QRandomGenerator random(1);
    // The mismatch sits in the last content, so the counts have to be compared before the first is
    // reordered. It is tried five times, because a shuffle can by chance leave the order as it
    // was.
    V2Question uneven = questionWith({4, 4, 3});
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT([&] { Answers::randomizeOrder(uneven, random); },
                    ThrowsMessage<Failure>("Inconsistent answer counts: expected 4, found 3."));
        EXPECT_EQ(orderOf(uneven, 0), "0123");
    }

    V2Question five = questionWith({5});
    EXPECT_THAT([&] { Answers::randomizeOrder(five); },
                ThrowsMessage<Failure>("Only 1–4 answers are supported; found 5."));
    V2Question none = questionWith({0});
    EXPECT_THROW(Answers::randomizeOrder(none), Failure);
    // Having no content is accepted, unlike a content with no answers.
    V2Question withoutContent;
    EXPECT_NO_THROW(Answers::randomizeOrder(withoutContent));
}

TEST(Answers, AgeIsTheLatestAnswerToThatQuestion) {
    const DateTime noon = DateTime::utc(QDate(2024, 1, 1), QTime(12, 0));
    const auto at = [](DateTime date) { return makeRef(V2QuestionAnswer{.date = date}); };
    // The latest answer to question 1 stands in the middle, so taking the first or the last will
    // not do. An empty list and a missing key both give no age.
    const AnswersByQuestion answers{
        {1, {at(noon - 2h), at(noon), at(noon - 1h)}}, {2, {at(noon + 1h)}}, {3, {}}};
    EXPECT_EQ(Answers::age({.id = 1}, answers), noon);
    EXPECT_EQ(Answers::age({.id = 3}, answers), std::nullopt);
    EXPECT_EQ(Answers::age({.id = 4}, answers), std::nullopt);
}

TEST(Answers, AContentIsFoundOnlyInItsOwnLanguage) {
    const auto question = decodeRecord<V2Question>(
        R"({"question_contents":[{"languageID":"de"},{"languageID":"en"},{"languageID":"en"}]})");
    // Of two contents in one language the first is taken; an unknown language gets none rather
    // than a substitute.
    EXPECT_EQ(Answers::dataByLanguageID(*question, "en"), question->questionContents[1]);
    EXPECT_FALSE(Answers::dataByLanguageID(*question, "fr"));
}

TEST(Answers, TheHeadingNamesWhatIsKnown) {
    const auto difficulty =
        makeRef(V2Difficulty{.ratingMainQuestion = 3, .ratingAdditionalQuestionOne = 1});
    const auto model = makeRef(V2ExamModel{.abbreviations = {{"en", "BK"}, {"de", "GW"}}});
    // The third row uses the additional question's rating, 1, and so the singular. A language
    // without an abbreviation, such as "hr", falls back to the "de" one, and a model with no
    // abbreviations leaves out the prefix.
    const std::pair<QuestionHeading, const char*> cases[] = {
        {{}, "Hauptfrage 7"},
        {{.difficulty = difficulty}, "Hauptfrage 7 - 3 Punkte"},
        {{true, difficulty, model, "en"}, "BK - Zusatzfrage 7 - 1 Punkt"},
        {{.examModel = model, .languageID = "hr"}, "GW - Hauptfrage 7"},
        {{.examModel = V2ExamModel{}}, "Hauptfrage 7"},
    };
    for (const auto& [heading, expected] : cases)
        EXPECT_EQ(Answers::getQuestionNumber(questionWith({}), heading), expected);
}

TEST(ExamQuestion, SharesItsContentsWithTheCatalogueAndNothingElse) {
    V2Question question = questionWith({2});
    // Taken before savedAt is set, so the last check shows that neither that mark nor the exam
    // model reaches the drawn question's JSON.
    const QByteArray unmarked = encodeJson(question);
    question.savedAt = DateTime();

    const auto drawn = V2ExamQuestion::fromV2Question(question, V2ExamModel{.id = 3});
    EXPECT_TRUE(drawn->questionContents.sharesWith(question.questionContents));
    EXPECT_EQ(drawn->examModel->id, 3);
    EXPECT_FALSE(question.examModel);
    EXPECT_EQ(encodeJson(drawn), unmarked);
}

TEST(StudiedTime, CountsAtMostTwoMinutesAnAnswer) {
    using QuestionAnswerStudiedTime::totalTimeHours;
    EXPECT_DOUBLE_EQ(totalTimeHours({.answerTimeSeconds = 30}), 30.0 / 3600);
    // 100 + 50 = 150 s is cut to 120: the limit applies to the sum.
    EXPECT_DOUBLE_EQ(totalTimeHours({.answerTimeSeconds = 100, .reviewTimeSeconds = 50}),
                     120.0 / 3600);
}

} // namespace
} // namespace quarn
