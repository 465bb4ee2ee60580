#include "app/models/records/progress.h"
#include "app/screens/question/result/question_result_screen.h"
#include "tests/journeys/question/question_journey.h"
#include "ui/controls/confetti.h"

namespace quarn {
namespace {

using testing::IsEmpty;

constexpr auto kFeedbackAsked = "GET v2/student/event-log-entry/last-occurrence/{type}";

class ResultJourney : public test::QuestionJourney {
protected:
    /// The first `count` questions of the catalogue, all answered rightly.
    void showResult(qsizetype count, bool finished) {
        ExamQuestionResultData run{.passedPercentage = 80};
        const List<V2Question> questions = app.api().questionCalculator().allQuestions();
        for (qsizetype page = 0; page < count; ++page) {
            run.questions.append(questions[page]);
            run.answers.append({AnswerState::correct});
        }
        app.open(QuestionResultScreen{.data = run, .finishedSession = finished});
        app.waitFor("Super!");
        app.waitForAnswers();
    }

    /// Gives as many answers as it takes for the learner to have `total`.
    void answerUntil(qsizetype total) {
        const QuestionCalculator& calculator = app.api().questionCalculator();
        V2QuestionAnswersPost post;
        for (qsizetype given = calculator.questionAnswersAmount(); given < total; ++given) {
            const auto& question = calculator.allQuestions()[given % 50];
            post.answers.append(V2QuestionAnswerPost{
                .correct = true, .questionID = question->id, .date = Clock::current().now()});
        }
        launch(app.api().postV2StudentQuestionAnswers(post));
        app.waitForAnswers();
        ASSERT_EQ(calculator.questionAnswersAmount(), total);
    }

    /// How often the confetti has flown since the learner signed in.
    int confetti = 0;
    QObject listener;
};

TEST_F(ResultJourney, CelebratesAFinishedRunAndAsksForFeedbackOnlyAfterALongOne) {
    app.signIn();
    answerUntil(501);
    app.stores().get<ConfettiController>().listen(&listener, [this] { ++confetti; });
    const struct {
        qsizetype questions;
        bool finished;
        int confetti;
    } cases[] = {{21, false, 0}, {20, true, 1}, {3, true, 1}};
    for (const auto& [questions, finished, expected] : cases) {
        confetti = 0;
        showResult(questions, finished);
        EXPECT_EQ(confetti, expected) << questions << finished;
        EXPECT_THAT(backend.received(kFeedbackAsked), IsEmpty()) << questions << finished;
    }

    showResult(21, true);
    EXPECT_EQ(backend.await(kFeedbackAsked).path,
              "v2/student/event-log-entry/last-occurrence/feedback_dialog_appeared");
    app.waitFor("Was können wir verbessern?");
    backend.await("POST v2/student/event-log-entry");

    // Asked once, the learner is not asked again.
    showResult(21, true);
    EXPECT_EQ(backend.received(kFeedbackAsked).size(), 2);
    EXPECT_FALSE(app.sees("Was können wir verbessern?"));
}

TEST_F(ResultJourney, ANewcomerIsNotAskedForFeedback) {
    app.signIn(stand_in::account::newcomer);
    showResult(21, true);
    EXPECT_THAT(backend.received(kFeedbackAsked), IsEmpty());
}

} // namespace
} // namespace quarn
