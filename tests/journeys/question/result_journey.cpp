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
    /// The first `count` questions of the catalogue, the first `wrong` of them answered wrongly
    /// and the others rightly.
    void showResult(qsizetype count, bool finished, qsizetype wrong = 0, bool isExam = false) {
        ExamQuestionResultData run{.passedPercentage = 80};
        const List<V2Question> questions = app.api().questionCalculator().allQuestions();
        for (qsizetype page = 0; page < count; ++page) {
            run.questions.append(questions[page]);
            run.answers.append({page < wrong ? AnswerState::wrong : AnswerState::correct});
        }
        app.open(QuestionResultScreen{.data = run, .isExam = isExam, .finishedSession = finished});
        app.waitFor(QString("%1 Fragen durchsuchen...").arg(count));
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

TEST_F(ResultJourney, TheButtonForTheWrongQuestionsWaitsUntilNothingUsableLiesUnderIt) {
    app.signIn();
    const struct {
        const char* name;
        QSize window;
        bool isExam;
        qsizetype questions;
    } cases[]{
        {"an exam", {1280, 720}, true, 30},
        {"a long practice run", {1280, 720}, false, 126},
        {"an exam on a small screen", {400, 350}, true, 30},
        // Too short to be scrolled 300 px, the list can still bring its end clear of it.
        {"a short practice run on a small screen", {400, 350}, false, 4},
    };
    const QPointF aboveTheButton{200, 150};
    for (const auto& [name, window, isExam, questions] : cases) {
        SCOPED_TRACE(name);
        app.resize(window.width(), window.height());
        showResult(questions, false, 2, isExam);
        const QString retry = "2 Falsche Fragen nochmal üben";
        const QString field = QString("%1 Fragen durchsuchen...").arg(questions);
        // What the learner can use is not hidden, be it to the eye or to a screen reader.
        for (const QString& control : {QString("Fragen üben"), field}) {
            if (!app.sees(control))
                continue;
            Node& shown = app.find(control);
            if (shown.rectInWindow().intersects(QRectF(QPointF(), window)))
                EXPECT_FALSE(shown.visibleRectInWindow().isEmpty()) << control.toStdString();
            if (app.sees(retry))
                EXPECT_FALSE(shown.rectInWindow().intersects(app.rectOf(retry)))
                    << control.toStdString();
        }
        EXPECT_TRUE(app.sees(field));
        for (int step = 0; step < 40 && !app.sees(retry); ++step)
            app.wheel(aboveTheButton, 1);
        ASSERT_TRUE(app.sees(retry));
        const QRectF button = app.rectOf(retry);
        EXPECT_LE(button.bottom(), window.height() - 16);
        EXPECT_EQ(app.find(retry).visibleRectInWindow(), button);
    }
    // The two wrong questions come again.
    app.tap("2 Falsche Fragen nochmal üben").waitFor("1 / 2");
}

TEST_F(ResultJourney, TheButtonForTheWrongQuestionsCoversTheListAndLeavesItRoomAtTheEnd) {
    app.signIn().resize(1280, 720);
    constexpr qsizetype kQuestions = 21;
    showResult(kQuestions, true, 2);
    const QString retry = "2 Falsche Fragen nochmal üben";
    const QPointF aboveTheButton(640, 556);
    // Near the start it waits below the edge, over the header's controls.
    for (int step = 0; step < 20 && !app.sees(retry); ++step)
        app.wheel(aboveTheButton, 1);
    ASSERT_TRUE(app.sees(retry));
    const QRectF button = app.rectOf(retry);
    const List<V2Question> questions = app.api().questionCalculator().allQuestions();
    const auto textOf = [&](qsizetype page) {
        return Answers::dataByLanguage(*questions[page], *app.api().language())->question;
    };
    // What lies under the button is not reported as shown whole, so that reading it aloud or
    // scrolling to it brings it out from under the button; the list is turned down step by step.
    int under = 0;
    for (int step = 0; step < 12 && app.sees(retry); ++step) {
        for (qsizetype page = 0; page < kQuestions; ++page) {
            if (!app.sees(textOf(page)))
                continue;
            Node& text = app.find(textOf(page));
            if (!text.rectInWindow().intersects(button))
                continue;
            ++under;
            EXPECT_FALSE(text.visibleRectInWindow().intersects(button))
                << page << " shows under the button up to " << text.visibleRectInWindow().bottom();
        }
        app.wheel(aboveTheButton, 1);
    }
    EXPECT_GT(under, 0) << "no question came under the button";

    // At the end, the last question shows whole above it.
    const QString last = textOf(kQuestions - 1);
    app.wheel(aboveTheButton, 40);
    Node& end = app.find(last);
    EXPECT_EQ(end.visibleRectInWindow(), end.rectInWindow());
    EXPECT_LE(end.rectInWindow().bottom(), app.rectOf("2 Falsche Fragen nochmal üben").top());
}

} // namespace
} // namespace quarn
