/*
 * Plays exam runs from the first question to the result, both as a signed-in learner's mock exam
 * and at a paired exam computer, and checks the pages shown against the requests the backend
 * received. The two kinds start through `takeMockExam` and `sitAtExamComputer` and report to
 * different endpoints. Answers, time running out and aborting are each followed to the request
 * that they cause, or to its absence.
 */
#include "app/provider/desktop_layout.h"
#include "app/widgets/app_theme.h"
#include "tests/journeys/question/question_journey.h"

#include <QJsonArray>

namespace quarn {
namespace {

using testing::IsEmpty;

constexpr auto kAnswers = "POST v2/student/question/answers";
constexpr auto kFinish = "PATCH v2/student/learning-session/finish/{id}";
constexpr auto kAbort = "DELETE v2/exam-computer/current-learning-session";

class ExamRunJourney : public test::QuestionJourney {
protected:
    void takeMockExam() {
        app.signIn();
        openRun(QuestionScreenMode::quarnExam, 2);
    }

    void sitAtExamComputer() {
        backend.set("GET v2/exam-computer", "password_prompt_on_exam_cancel", false);
        app.startPaired().waitForAnswers();
        // Drops what the app asked for while starting, so that later checks on received requests,
        // such as that none went to the student endpoints, cover the run alone.
        backend.forgetRequests();
        openRun(QuestionScreenMode::officialExam, 2);
    }
};

TEST_F(ExamRunJourney, ASkippedQuestionComesBack) {
    takeMockExam();
    const auto session = backend.await("POST v2/student/learning-session");
    EXPECT_EQ(session.json("type"), "simulated_exam");
    EXPECT_EQ(session.json("exam_model_ids"), QJsonArray{1});
    EXPECT_EQ(session.json("questions/3/question_id"), pages[3]->id);
    // The answers are shown in an order of their own, so the session reports that order by
    // original index: entry 0 names the answer that stands first on the page.
    EXPECT_EQ(session.json("questions/3/answers_order/0"), content(3).answers[0]->originalIndex);
    EXPECT_FALSE(app.sees("Hinweis"));

    // Page 1 belongs to page 0 and comes up only once that is answered correctly, so skipping page
    // 0 leads straight to page 2.
    app.tap("Weiter");
    EXPECT_TRUE(shows(2));
    // Neither the Left key nor a sideways drag leads back to the skipped page: the answer that
    // follows still goes to page 2.
    app.press(Qt::Key_Left).drag({200, 300}, {700, 0});
    answer(2, false);
    const auto wrong = backend.await(kAnswers);
    EXPECT_EQ(wrong.json("answers/0/question_id"), pages[2]->id);
    EXPECT_EQ(wrong.json("answers/0/exam_model_id"), 1);
    EXPECT_FALSE(wrong.json("answers/0/review_time_seconds").isDouble());

    // The wrong answer on page 2 leaves out its follow-up, page 3, so the run returns to the
    // skipped page 0.
    EXPECT_TRUE(shows(0));
    select(0, true);
    app.press(Qt::Key_Right).tap(content(1).answers[0]->text).tap("Weiter").waitFor("Resultat");
    backend.await(kFinish);
    // Pages 2, 0 and 1 were answered; page 3 was passed over and sends nothing.
    EXPECT_EQ(backend.received(kAnswers).size(), 3);
}

TEST_F(ExamRunJourney, EndsWhenTheTimeIsUpWhateverIsOpen) {
    takeMockExam();
    // The exam lasts 30 minutes, so 9 remain after 21. The text leaves out the last digit of the
    // seconds, which depends on how long the steps take.
    app.advance(21min).waitFor("9:0").press(Qt::Key_Escape).waitFor("Weiter lernen");
    // Ten more minutes make 31, past the end, while the question before leaving is still open. The
    // tap beside the dialog must not dismiss it.
    app.advance(10min).waitFor("Zeit ausgelaufen").tapAt({5, 400});
    EXPECT_TRUE(app.sees("Zeit ausgelaufen"));
    app.tap("Weiter").waitFor("Resultat");
    app.waitForAnswers();
    EXPECT_EQ(backend.received(kFinish).size(), 1);
}

TEST_F(ExamRunJourney, ReadsAloudOnlyWithAVoiceAssistant) {
    platform.accessibility.accessibleNavigation = true;
    takeMockExam();
    app.press(Qt::Key_A).tap("Ansicht").tap("Normale Ansicht").press(Qt::Key_Escape);
    EXPECT_TRUE(app.sees("Nächste Frage"));
    EXPECT_FALSE(app.sees("Abspielen"));
    EXPECT_EQ(app.tap("Vorlesen").control("Vorlesen").checked, false);
    app.tap("Vorlesen").waitFor("keine Vorlesefunktion").tap("Verstanden");
    EXPECT_TRUE(shows(0));

    backend.set("GET v2/student", "exam_with_voice_assistant", true);
    app.quit();
    // Signing in anew after quitting lets the app read the changed student.
    takeMockExam();
    EXPECT_TRUE(app.sees("Abspielen"));
    // With the voice assistant the exam lasts 60 minutes instead of 30: 60 - 31 = 29.
    app.advance(31min).waitFor("29:0");
}

TEST_F(ExamRunJourney, AnExamComputerUsesItsOwnRequests) {
    backend.set("GET v2/exam-computer", "passed_percentage", 75);
    sitAtExamComputer();
    EXPECT_EQ(backend.await("POST v2/exam-computer/learning-session").json("language_id"), "de");
    const auto start = backend.await("PATCH v2/exam-computer/start/{id}");
    EXPECT_EQ(start.json("passed_percentage"), 75);
    EXPECT_EQ(start.json("questions").toArray().size(), 4);

    // Each wrong answer skips the follow-up page, so two answers finish a run of four questions.
    answer(0, false);
    answer(2, false);
    app.waitFor("Resultat");
    backend.await("PATCH v2/exam-computer/finish/{id}");
    EXPECT_EQ(backend.applied("POST v2/exam-computer/question-answer").size(), 2);
    EXPECT_THAT(backend.received("POST v2/student/*"), IsEmpty());
}

TEST_F(ExamRunJourney, AFailedAbortLeavesTheExamUsable) {
    sitAtExamComputer();
    backend.fail(kAbort, 500, 1);
    app.tap("Prüfung abbrechen");
    EXPECT_FALSE(app.sees("Weiter lernen"));
    // Just one failure is set up, so a request sent by this second tap would succeed and end the
    // exam that is answered further below.
    app.tap("Prüfung abbrechen");
    app.waitForAnswers();
    EXPECT_FALSE(shows(0)) << "the error dialog is in front";
    app.press(Qt::Key_Escape);
    answer(0, true);
    EXPECT_TRUE(shows(1));

    app.advance(31min).waitFor("Zeit ausgelaufen").tap("Weiter");
    EXPECT_FALSE(shows(1));
    // The failed abort does not count as applied. When the time is up, the run that was to be
    // aborted ends with an abort, not with a finish.
    EXPECT_EQ(backend.applied(kAbort).size(), 1);
    EXPECT_THAT(backend.received("PATCH v2/exam-computer/finish/{id}"), IsEmpty());
}

TEST_F(ExamRunJourney, ADialogTakesTheColoursOfTheExamViewThatItStandsOver) {
    platform.darkMode.set(true);
    backend.fail("POST v2/student/learning-session", 500, 1);
    app.signIn().stores().get<DesktopLayoutOptionProvider>().setPreference(
        DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
    // Returns the theme's name rather than a yes or no, so that a failed comparison tells which
    // colours the dialog had.
    const auto themeOfDialogWith = [this](const QString& text) -> std::string {
        const ColorScheme& colors = app.waitFor(text).find(text).colors();
        if (colors == lightTheme(app.stores()).colors)
            return "light";
        return colors == darkTheme(app.stores()).colors ? "dark" : "another";
    };
    openRun(QuestionScreenMode::quarnExam, 2);
    // The error is shown from outside the page, the question before leaving by the page itself.
    EXPECT_EQ(themeOfDialogWith("Server Fehler"), "light");
    app.tap("Weiter").press(Qt::Key_Escape);
    EXPECT_EQ(themeOfDialogWith("Weiter lernen"), "light");

    // The normal view follows the dark mode set at the start, so the same question now has to
    // appear in dark colours.
    app.tap("Weiter lernen").tap("Ansicht").tap("Normale Ansicht").press(Qt::Key_Escape);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(themeOfDialogWith("Weiter lernen"), "dark");
}

} // namespace
} // namespace quarn
