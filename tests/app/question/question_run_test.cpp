/*
 * Plays through question runs page by page and checks which page comes next, what is sent and when
 * the run ends. The fixture puts linked questions into a catalog, start() builds a run from their
 * ids, and play() turns a string of letters into choices and main actions. The run's listener
 * fills sent and finishes, which the tests compare with what they expect. Time comes from a manual
 * clock, so the measured seconds are exact.
 */
#include "app/models/extensions/questions.h"
#include "app/screens/question/run/exam_countdown.h"
#include "app/screens/question/run/question_run.h"
#include "core/manual_clock.h"
#include "tests/app/learning/learning_fixture.h"

#include <QRandomGenerator>

namespace quarn {
namespace {

using enum QuestionScreenMode;
using testing::ElementsAre;

/// Three answers, of which the first is right.
Ref<V2Question> question(qint64 id, std::optional<qint64> additional = {}) {
    const Ref<V2Question> made = test::question(id, 1, additional);
    made->questionContents.append(
        V2QuestionContent{.languageID = "de",
                          .answers = {V2QuestionContentAnswer{.correct = true},
                                      V2QuestionContentAnswer{}, V2QuestionContentAnswer{}}});
    return made;
}

/// Questions 1 to 3 stand alone; 11 is the additional question of 10, and 21 of 20.
class QuestionRunTest : public testing::Test {
protected:
    QuestionRunTest() {
        const List<V2Question> questions{question(1),      question(2),  question(3),
                                         question(10, 11), question(11), question(20, 21),
                                         question(21)};
        // The catalog must be filled before start(), because questions() looks each id up in it.
        catalog.setCatalogs(test::catalogOf({test::examModel(1, {test::topic(1, questions)})}));
    }

    List<V2Question> questions(const std::vector<qint64>& ids) const {
        List<V2Question> list;
        for (const qint64 id : ids)
            list.append(catalog.questionByID(id));
        return list;
    }

    // Can be called repeatedly within a test: the records are emptied and the former run is
    // replaced, so nothing carries over between cases.
    void start(QuestionScreenMode mode, const std::vector<qint64>& ids) {
        sent.clear();
        finishes = 0;
        run.emplace(mode, questions(ids), catalog,
                    QuestionRun::Listener{[this](const auto& record) { sent.push_back(record); },
                                          [this] { ++finishes; }});
    }

    /// Takes the main action for each letter: after a right choice, a wrong one, or none (skip).
    /// Returns the pages on which it did.
    std::vector<int> play(const QString& moves) {
        std::vector<int> visited;
        for (const QChar move : moves) {
            // Noted before the action, since revealClicked() may already move to another page.
            visited.push_back(run->currentPage());
            if (move != 's')
                run->clickedAnswer(move == 'r' ? 0 : 1);
            run->revealClicked();
        }
        return visited;
    }

    // Declared before the run, so that it exists when a run is built and outlives it.
    ManualClock clock;
    CatalogIndex catalog;
    // Empty until start() is called; the helpers and tests dereference it without asking.
    std::optional<QuestionRun> run;
    std::vector<V2QuestionAnswerPost> sent;
    int finishes = 0;
};

TEST_F(QuestionRunTest, ArrangesThePages) {
    // The fixed seed makes the shuffle repeatable, which the inequality check below relies on.
    QRandomGenerator random(7);
    const List<V2Question> given = questions({1, 2, 3, 10, 20});
    EXPECT_EQ(arrangePages(given, {}, catalog, random), questions({1, 2, 3, 10, 20}));
    // Reordering brings in question 11 behind 10 although only 10 was asked for; without options
    // the list stays as it is.
    EXPECT_EQ(arrangePages(questions({10}), {.reorder = true}, catalog, random),
              questions({10, 11}));

    // The shuffle works on the list passed in and returns it. Although given is const, its order
    // has changed afterwards, as the comparison with a freshly built list shows.
    EXPECT_EQ(arrangePages(given, {.shuffle = true}, catalog, random), given);
    EXPECT_NE(given, questions({1, 2, 3, 10, 20}));
    // The answers are mixed as well, so at least one question no longer has them in the order 0,
    // 1, 2.
    EXPECT_TRUE(std::ranges::any_of(
        given, [](const auto& each) { return answersOrder(*each) != QList<qint64>{0, 1, 2}; }));
}

TEST_F(QuestionRunTest, AnExamGoesRoundUntilNothingIsOpen) {
    // Page indices, not question ids, are listed as visited. In "srrr" page 0 is skipped, page 1
    // has to wait because its main question is still open, so page 2 follows, then the round
    // returns to 0 and finally reaches 1.
    const struct {
        const char* what;
        std::vector<qint64> ids;
        QString moves;
        std::vector<int> visited;
    } cases[] = {
        {"skipped pages come back", {1, 2, 3}, "ssrrr", {0, 1, 2, 0, 1}},
        {"skipping the only open page ends it", {1, 2}, "rs", {0, 1}},
        {"a right answer leads to its additional question", {10, 11, 1}, "rrr", {0, 1, 2}},
        {"a wrong one passes over it", {10, 11, 1}, "wr", {0, 2}},
        {"it waits for a skipped main question", {10, 11, 1}, "srrr", {0, 2, 0, 1}},
        {"and comes back if skipped itself", {10, 11, 1}, "rsrr", {0, 1, 2, 1}},
    };
    for (const auto& each : cases) {
        start(quarnExam, each.ids);
        EXPECT_EQ(play(each.moves), each.visited) << each.what;
        EXPECT_EQ(finishes, 1) << each.what;
    }
}

TEST_F(QuestionRunTest, AWrongAnswerFailsItsAdditionalQuestionOnlyInExams) {
    start(officialExam, {10, 11});
    play("w");
    // Page 1 was never shown, yet it counts as wrong because its main question was missed. Only
    // one record has been sent at this point.
    EXPECT_EQ(run->answers()[1].state, AnswerState::wrong);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].reviewTimeSeconds);

    // Practice mode leaves the additional question open after the same wrong answer.
    start(quarn, {10, 11});
    play("w");
    EXPECT_FALSE(run->answers()[1].isAnswered());
}

TEST_F(QuestionRunTest, CountsAPairOnceItIsSettled) {
    start(quarnExam, {10, 11, 20, 21, 1, 2});
    std::vector<int> counts;
    // The wrong answer to 20 settles 21 with it, which takes the count from 2 to 4. The skip adds
    // nothing, and the last answer makes 5.
    for (const char* move : {"r", "w", "w", "s", "r"}) {
        play(move);
        counts.push_back(run->answeredCount());
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 4, 4, 5));
}

TEST_F(QuestionRunTest, SendsARevealedAnswerOnceHoweverThePageIsLeft) {
    // Each function looks run up when it is called, so it acts on the run that start() has just
    // built.
    const std::function<void()> waysOut[] = {
        [&] { run->revealClicked(); }, [&] { run->goToNextQuestion(); },
        [&] { run->goBack(); },        [&] { run->showPage(2); },
        [&] { run->close(); },
    };
    for (const auto& leave : waysOut) {
        start(quarn, {1, 2, 3});
        // These nine seconds pass on the first page and must not enter the answer time of the
        // second.
        clock.advance(9s);
        run->goToNextQuestion();
        clock.advance(2500ms);
        play("w");
        clock.advance(1250ms);
        // In practice mode the record waits until the page is left, because the review time is
        // still running.
        EXPECT_TRUE(sent.empty());

        leave();
        // Coming back and choosing the right answer must change nothing: the revealed answer is
        // final and already sent.
        run->showPage(1);
        play("r");
        run->close();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].questionID, 2);
        EXPECT_FALSE(sent[0].correct);
        EXPECT_THAT(sent[0].answersSelection, ElementsAre(false, true, false));
        EXPECT_EQ(sent[0].answerTimeSeconds, 2.5);
        EXPECT_EQ(sent[0].reviewTimeSeconds, 1.25);
    }
}

TEST_F(QuestionRunTest, KeepsASelectionThatWasNotChecked) {
    start(quarn, {1, 2});
    run->clickedAnswer(2);
    // The question has only answers 0 to 2, so this click is ignored and the earlier choice
    // stands.
    run->clickedAnswer(3);
    run->goToNextQuestion();
    run->goBack();
    EXPECT_THAT(run->selection(0), ElementsAre(false, false, true));
    EXPECT_FALSE(run->isRevealed(0));
    EXPECT_TRUE(sent.empty());
}

TEST_F(QuestionRunTest, APreviewRecordsNothingAndEndsOnce) {
    start(quarnCorrectPreview, {1, 2});
    // The last page stays current after the end, so the third action happens there again without
    // reporting a second finish.
    EXPECT_THAT(play("rwr"), ElementsAre(0, 1, 1));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(finishes, 1);
}

TEST(ExamCountdown, RunsDownAndExpiresOnce) {
    ManualClock clock;
    int expiries = 0;
    // The limits carry one extra second, so the full hours still show after the first tick.
    EXPECT_EQ(ExamCountdown(examTimeLimit(2, true), {}).remainingText(), "120:01");
    const ExamCountdown countdown(examTimeLimit(2, false), [&] { ++expiries; });
    EXPECT_EQ(countdown.remainingText(), "60:01");
    clock.advance(50min + 56s);
    EXPECT_EQ(countdown.remainingText(), "9:05");
    // This uses up the whole 60:01, but the expiry is reported only some time later, within the
    // next five seconds.
    clock.advance(9min + 5s);
    EXPECT_EQ(expiries, 0);
    clock.advance(5s);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(countdown.remainingText(), "0:00");
}

} // namespace
} // namespace quarn
