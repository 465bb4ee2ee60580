/*
 * Walks through learning itself: searching, practising, marking, the figures that follow, and the
 * goal page. The helpers fetch questions from the calculator by number, so that a test can expect
 * their real texts and press the right answers. The outcome is then checked on the screen and,
 * where something is saved, in the requests that the backend received.
 */
#include "app/learning/question_calculator.h"
#include "app/models/extensions/questions.h"
#include "app/models/records/transfer.h"
#include "app/provider/api_provider.h"
#include "tests/support/journey/journey.h"

namespace quarn {
namespace {

constexpr char kSaveGoal[] = "PATCH v2/student/goal";

class LearningJourney : public test::Journey {
protected:
    Ref<V2Question> numbered(qint64 number) {
        return app.api().questionCalculator().allQuestions().firstWhere(
            [&](const auto& question) { return question->number == number; });
    }
    void answerRightly(const V2Question& question) {
        // Keys pressed before the text is up could fall on the question before it, so the helper
        // waits first. After the two returns the next call can wait for the next question.
        app.waitFor(question.questionContents[0]->question);
        app.waitForAnswers();
        // Answer keys count from 1 while positions count from 0: with the first and third answers
        // correct, the loop presses 1 and 3.
        for (int position = 0; const bool correct : Answers::correctAnswers(question)) {
            if (correct)
                app.press(Qt::Key(Qt::Key_1 + position));
            ++position;
        }
        app.press(Qt::Key_Return).press(Qt::Key_Return);
    }
    void search(const QString& text) { app.enter("durchsuchen...", text); }
};

TEST_F(LearningJourney, AnAnswerMovesGaugeCompartmentsWorkloadAndChart) {
    app.signIn(stand_in::account::newcomer).waitFor("0%").tap("Frage suchen");
    search("GW - Hauptfrage 100");
    const qsizetype pairs = 3;
    app.tap("Üben");
    // Runs from 1001 to 1006, six questions for three pairs. Practice has to offer them in this
    // order, since each round waits for its own text.
    for (qint64 number = 1001; number < 1001 + 2 * pairs; ++number)
        answerRightly(*numbered(number));
    app.press(Qt::Key_Escape).tap("Beenden").waitFor("Super!").waitFor("Du hast heute 6 von");

    app.tap("Grundwissen").waitFor("2%").waitFor("6 Fragen");
    app.tap("Ziele").tap("Gegebene Antworten").waitFor("6 richtig, 0 falsch und 6 insgesamt");
}

TEST_F(LearningJourney, ABackendThatLeavesOutEmptyFieldsStartsANewLearnerWithoutProgress) {
    // The object has no fields at all; the figures must then read as zero and not as a failure of
    // the server.
    backend.reply("GET v2/student/question/progress", QJsonObject());
    app.signIn(stand_in::account::newcomer).waitFor("0%").waitFor("Nie beantwortet");
    app.waitForAnswers();
    EXPECT_FALSE(app.sees("Server Fehler"));
    EXPECT_EQ(app.api().questionCalculator().questionAnswersAmount(), 0);
    backend.await("GET v2/student/question/progress");
}

TEST_F(LearningJourney, SearchesExpandsFiltersAndMarks) {
    app.signIn(stand_in::account::newcomer).tap("Frage suchen").waitFor("126 Fragen durchsuchen");
    // Switching off the three grades leaves 0 questions, and practice must then be disabled.
    app.tap("Filter ändern").tap("Schwere Fragen").tap("Mittlere Fragen").tap("Leichte Fragen");
    app.press(Qt::Key_Escape).waitFor("0 Fragen durchsuchen");
    EXPECT_FALSE(app.control("Üben").enabled);

    app.tap("Frage suchen");
    search("1001");
    const V2QuestionContent& content = *numbered(1001)->questionContents[0];
    EXPECT_FALSE(app.sees(content.answers[0]->text));
    app.tap("Aufklappen").waitFor(content.answers[0]->text).tap("Üben");
    app.waitForAnswers().tap("Frage markieren").press(Qt::Key_Escape).tap("Beenden");
    app.tap("Markierte Fragen").waitFor(content.question);
    backend.await("PUT v2/student/question/{id}/save");
}

TEST_F(LearningJourney, ACardShowsTheSecondLanguageAndItsHintWhenOpen) {
    backend.set("GET v2/student", "secondary_language_id", "en");
    app.signIn().tap("Frage suchen");
    search("1043");
    app.waitFor("What distance do you keep on a rural road in good conditions?");
    // While folded, the card shows the question in the second language but neither its answers nor
    // the hint.
    EXPECT_FALSE(app.sees("About two seconds"));
    EXPECT_FALSE(app.sees("Hinweis"));

    app.tap("Welchen Abstand halten Sie").waitFor("About two seconds").tap("Hinweis");
    app.waitFor("sobald das Auto vor Ihnen einen Leitpflock passiert").tap("Verstanden");
    EXPECT_EQ(app.control("Etwa zwei Sekunden").checked, true) << "a browsed card marks the right";
    EXPECT_EQ(app.control("Eine Wagenlänge").checked, false);
}

TEST_F(LearningJourney, TheKeyboardOpensTheSearchListsPicturesFoldedOrNot) {
    app.signIn(stand_in::account::newcomer).tap("Frage suchen");
    search("1001");
    const auto tabToThePicture = [this] {
        // Thirty tabs bound the search, so a picture out of the keyboard's reach fails the
        // expectation below and does not loop for ever.
        for (int step = 0; step < 30 && app.focusedName() != "Vergrößern"; ++step)
            app.press(Qt::Key_Tab);
        EXPECT_EQ(app.focusedName(), "Vergrößern");
        app.press(Qt::Key_Return).waitFor("Bild schließen").press(Qt::Key_Escape);
        app.waitUntilGone("Bild schließen");
    };
    tabToThePicture();
    app.tap("Aufklappen");
    tabToThePicture();
}

TEST_F(LearningJourney, ANarrowSearchCardPutsItsQuestionUnderThePicture) {
    app.signIn(stand_in::account::newcomer).tap("Frage suchen");
    search("1001");
    const QString question = numbered(1001)->questionContents[0]->question;
    app.tap("Aufklappen");
    EXPECT_GT(app.rectOf(question).left(), app.rectOf("Vergrößern").right());

    app.resize(400, 350);
    app.settle();
    // In the narrow window the question must start below the picture's lower edge, and be wider
    // than 200 so that it really uses the room it gains.
    EXPECT_GE(app.rectOf(question).top(), app.rectOf("Vergrößern").bottom());
    EXPECT_GT(app.rectOf(question).width(), 200);
}

TEST_F(LearningJourney, CardsOpenTheirQuestionsAndPractiseThemOnALongPress) {
    app.signIn().tap("Nie beantwortet").waitFor("11 Fragen durchsuchen").press(Qt::Key_Escape);
    app.longPress("5. Fach").waitFor("Überspringen");
    app.waitForAnswers().press(Qt::Key_Escape).tap("Beenden").tap("Grundwissen").tap("Themenliste");
    // Typed in capitals, the search must still find the topic in mixed case.
    search("VORRANG");
    EXPECT_FALSE(app.sees("Verkehrszeichen"));
    app.tap("Vorrang und Kreuzungen").waitFor("Fortschritt").scrollTo("14 Fragen durchsuchen");
}

TEST_F(LearningJourney, SavesTheLatestGoalOnceMoreEvenAfterThePageHasClosed) {
    backend.hold(kSaveGoal);
    app.signIn().tap("Ziele").tap("Lernziel setzen").tap("Auto", 1);
    backend.await(kSaveGoal);
    // These changes come while the first save is held. They are gathered into a second request,
    // which goes out although Escape has closed the page, so two requests are counted in all.
    app.tap("Sonntag").tap("20").press(Qt::Key_Escape);
    backend.heal();

    const auto latest = backend.await(kSaveGoal);
    EXPECT_EQ(latest.json("currently_studying_exam_model_ids"), QJsonArray{1});
    // For a clock one or two hours ahead of UTC, midnight on the 20th is 23:00 or 22:00 on the
    // 19th, which gives the text looked for here.
    EXPECT_TRUE(latest.json("target_date").toString().contains("-19T2"));
    app.waitForAnswers();
    EXPECT_EQ(backend.received(kSaveGoal).size(), 2);
    app.quit().signIn().tap("Ziele").waitFor("Modul für dein Ziel am 20. ");
}

TEST_F(LearningJourney, RecommendsPracticeOrSaysWhyNot) {
    app.signIn().tap("Ziele").tap("Jetzt 20 Fragen üben").waitFor("Überspringen");
    // Stops the study of both exam models, so that no goal is active and practice has no model to
    // draw from.
    for (const char* setting : {"0", "1"}) {
        backend.set("GET v2/student",
                    QString("goal/exam_model_settings/%1/currently_studying").arg(setting), false);
    }
    app.quit().signIn().tap("Ziele").waitFor("kein aktives Ziel").tap("Fragen üben");
    app.waitFor("Keine Prüfungsmodelle ausgewählt");
}

} // namespace
} // namespace quarn
