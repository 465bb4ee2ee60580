/*
 * Checks that the texts of question pages, a preview and result cards can be read in the shades of
 * test::kShades. Each test signs in, opens its screen and hands the expected texts to the checks
 * of test::Readable. Most of these texts are taken from the catalogue that also supplies the
 * screen.
 */
#include "app/screens/question/overview/question_query.h"
#include "app/screens/question/result/question_result_screen.h"
#include "intl_extractor/intl.h"
#include "tests/journeys/question/question_journey.h"
#include "tests/support/journey/readable.h"

namespace quarn {
namespace {

using QuestionTexts = test::Readable<test::QuestionJourney>;

TEST_P(QuestionTexts, ReadOnTheAnswersAndBesideThem) {
    backend.set("GET v2/student", "secondary_language_id", "en");
    app.signIn();
    openRun(QuestionScreenMode::quarn, 4);
    // Ticked and unticked answers are on the page together here, before Return reveals which are
    // right.
    select(0, true);
    QStringList answers;
    for (const Ref<V2QuestionContentAnswer>& answer : content(0).answers)
        answers.append(answer->text);
    // The pages still to come, on the button that turns to them.
    expectReadable(answers + QStringList{QString::number(pages.size() - 1)});
    app.press(Qt::Key_Return);
    // These are English because the second language was set before signing in.
    expectReadable({"I give way to crossing traffic", "I drive on slowly if nobody is coming"});
}

TEST_P(QuestionTexts, ReadWhereAQuestionHasNoPicture) {
    app.signIn();
    // openRun() takes only questions with a picture, so `pages` is filled directly.
    pages = app.api().questionCalculator().allQuestions().where(
        [](const Ref<V2Question>& question) { return !question->image; });
    app.open(QuestionScreen{.mode = QuestionScreenMode::quarnCorrectPreview, .questions = pages});
    expectReadable({"Frage\u00a0hat kein\u00a0Bild"});
}

// An unanswered question is faded into the page, but its texts must still read, in every state.
TEST_P(QuestionTexts, ReadOnTheCardsOfAResultHoveredPressedAndFocused) {
    app.signIn();
    const QuestionCalculator& calculator = app.api().questionCalculator();
    const QString language = app.api().language()->id;
    // The place in this array is also the question's place in the catalogue: question 0 stays
    // unanswered, 1 is wrong and 2 is right.
    const AnswerState states[] = {AnswerState::notAnswered, AnswerState::wrong,
                                  AnswerState::correct};
    ExamQuestionResultData run{.passedPercentage = 80};
    QStringList texts;
    for (qsizetype page = 0; page < std::ssize(states); ++page) {
        const Ref<V2Question>& question = calculator.allQuestions()[page];
        run.questions.append(question);
        run.answers.append({states[page]});
        texts << Answers::dataByLanguageID(*question, language)->question
              << questionLabel(*question, calculator, language, false);
    }
    app.open(QuestionResultScreen{.data = run, .finishedSession = false});
    app.waitForAnswers();
    for (const QString& text : texts) {
        // The three cards may not fit the window together, so each text is brought into view
        // before its states are tried.
        app.scrollTo(text);
        expectReadableInEveryState({text});
    }
}

// The empty prefix leaves the suite's name in front, followed by the shade's.
INSTANTIATE_TEST_SUITE_P(, QuestionTexts, test::kShades, test::shadeName);

} // namespace
} // namespace quarn
