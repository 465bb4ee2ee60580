/*
 * Walks through the question screen in practice, preview, mock exam and official exam, taking a
 * named shot at each stage worth seeing. Platform settings and backend data are put in place
 * before the app signs in, and the run is opened after that.
 */
#include "app/provider/desktop_layout.h"
#include "app/provider/question_screen_options.h"
#include "intl_extractor/intl.h"
#include "tests/journeys/question/question_journey.h"

namespace quarn {
namespace {

using QuestionWalk = test::QuestionJourney;

TEST_F(QuestionWalk, Practice) {
    app.signIn();
    openRun(QuestionScreenMode::quarn, 4);
    select(0, true);
    shot("selected");
    // The first Return reveals the answer, the second turns to page 1, which is then answered
    // wrongly.
    app.press(Qt::Key_Return).press(Qt::Key_Return);
    answer(1, false);
    shot("wrong");
    app.tap(intl("Design"));
    shot("theme_menu");
    app.press(Qt::Key_Escape).tap(intl("Vorlesen"));
    shot("read_aloud_menu");
    // The first Escape closes the menu; the second, with nothing left open, asks whether to leave.
    app.press(Qt::Key_Escape).press(Qt::Key_Escape);
    shot("exit_dialog");
    app.tap(intl("Beenden")).waitFor(intl("Resultat"));
    shot("result");
}

TEST_F(QuestionWalk, AidsAndLayouts) {
    platform.accessibility = {.accessibleNavigation = true, .highContrast = true};
    backend.set("GET v2/student", "secondary_language_id", "en");
    app.signIn();
    openRun(QuestionScreenMode::quarn, 4);
    answer(0, true);
    shot("aids");
    // The same answered page is laid out anew for each window size, so the shots differ in layout
    // alone.
    app.resize(1300, 900);
    shot("stacked");
    app.resize(1100, 500);
    shot("low_window");
    app.resize(600, 900);
    shot("sliding_panel");
}

TEST_F(QuestionWalk, PreviewWithoutPicture) {
    app.signIn();
    // openRun() would pass over questions without a picture.
    pages = app.api().questionCalculator().allQuestions().where(
        [](const Ref<V2Question>& question) { return !question->image; });
    app.open(QuestionScreen{.mode = QuestionScreenMode::quarnCorrectPreview, .questions = pages});
    app.waitForAnswers();
    for (const Ref<V2QuestionContentAnswer>& answer : content(0).answers)
        EXPECT_EQ(app.texts().contains(answer->text), answer->correct);
    shot("preview_without_picture");
}

TEST_F(QuestionWalk, MockExam) {
    app.signIn();
    openRun(QuestionScreenMode::quarnExam, 4);
    answer(0, false);
    // Page 1 holds the additional question to page 0, which was answered wrongly; the digits
    // pressed here belong to page 2, the next main question.
    select(2, true);
    shot("mock_exam");
    // One leap of 31 minutes outlasts the exam's time.
    app.advance(31min).waitFor(intl("Zeit ausgelaufen"));
    shot("time_is_up");
}

TEST_F(QuestionWalk, MockExamInTheOfficialLayout) {
    // The preference is stored before the run opens, so the screen starts in that layout.
    app.signIn().stores().get<DesktopLayoutOptionProvider>().setPreference(
        DesktopLayoutOptions::ONLY_OFFICIAL_EXAM);
    openRun(QuestionScreenMode::quarnExam, 4);
    answer(0, true);
    shot("official_layout");
    app.press(Qt::Key_Escape).waitFor(intl("Weiter lernen"));
    shot("official_layout_exit_dialog");
}

TEST_F(QuestionWalk, ExamComputer) {
    // Starting paired takes the place of signing in here.
    app.startPaired().waitForAnswers();
    openRun(QuestionScreenMode::officialExam, 4);
    answer(0, true);
    shot("official_exam");
}

} // namespace
} // namespace quarn
