/*
 * Checks the rules of the exam in two ways. Plain tests hand hand-built modules, goals and answers
 * to the readiness verdict, the preselection and the result, while journeys drive the app against
 * a simulated backend up to the outcome the learner reads. Most journeys that sit an exam get its
 * start request from startMockExam() and pass it on to sit(), so an exam has to be started before
 * it can be answered.
 */
#include "app/screens/exam/exam_readiness.h"
#include "app/screens/question/result/exam_result.h"
#include "tests/app/learning/learning_fixture.h"
#include "tests/journeys/exam/exam_journey.h"

namespace quarn::test {
namespace {

using testing::ElementsAre;

TEST(ExamReadiness, DependsOnTheSharePractisedAndOnTheSchoolsMinimum) {
    using enum ExamReadiness::Verdict;
    const List<V2ExamModel> modules{examModel(1, {topic(1, 1, 100)})};
    // The cases stand on both sides of each bound: of 100 questions 9 are too few, 10 to 59 are
    // half, and 60 are enough. The minimum is not held against the share practised: with all 100
    // answered once, 0.25 lets the learner in and 0.26 already blocks.
    const struct {
        int practised;
        std::optional<double> minimum;
        ExamReadiness::Verdict verdict;
    } cases[] = {{9, {}, hardlyPractised}, {10, {}, halfPractised}, {59, {}, halfPractised},
                 {60, {}, ready},          {100, 0.25, ready},      {100, 0.26, blocked}};
    for (const auto& [practised, minimum, verdict] : cases) {
        List<V2QuestionAnswer> answers;
        for (int id = 1; id <= practised; ++id)
            answers.append(answer(id, onDay(0)));
        const auto calculator = calculatorFor(modules, answers, onDay(0));
        EXPECT_EQ(ExamReadiness::of(calculator, modules, minimum).verdict, verdict) << practised;
    }
    // A calculator that was given no catalogues blocks nobody, not even with a minimum of 0.5.
    EXPECT_EQ(ExamReadiness::of(QuestionCalculator(), modules, 0.5).verdict, ready);
}

TEST(ExamReadiness, PreselectsAtMostTwoModulesInTheGoalsOrder) {
    const List<V2ExamModel> offered{examModel(1, {}), examModel(2, {}), examModel(3, {})};
    // Goal 9 is not among the offered modules and is passed over; 3 and 1 then fill the two
    // places, and 2 comes too late.
    EXPECT_THAT(
        idsOf(preselectedModules(offered, {goalFor(9), goalFor(3), goalFor(1), goalFor(2)})),
        ElementsAre(3, 1));
    // The only goal does not count here, so the first two offered modules are taken instead.
    EXPECT_THAT(idsOf(preselectedModules(offered, {goalFor(3, false)})), ElementsAre(1, 2));
}

TEST(ExamResult, CountsWholePercentagesExactlyAndByModule) {
    const List<V2ExamModel> modules{examModel(1, {topic(1, 1, 100)}),
                                    examModel(2, {topic(2, {question(200, 7)})})};
    // Puts the module with points behind the other one: in the results, index 0 is the module
    // without points and index 1 the one with 100.
    modules[0]->order = 2;
    const auto catalogs = catalogOf(modules);
    catalogs[0]->difficulties.append(V2Difficulty{.id = 1, .ratingAdditionalQuestionOne = 1});
    CatalogIndex index;
    index.setCatalogs(catalogs);

    ExamQuestionResultData run;
    for (const auto& asked : index.allQuestions()) {
        run.questions.append(
            V2ExamQuestion::fromV2Question(*asked, index.getQuestionExamModel(*asked)));
        // Questions 1 to 29 are right, 30 to 50 wrong, and the rest, with question 200, stay open.
        run.answers.append({asked->id <= 29   ? AnswerState::correct
                            : asked->id <= 50 ? AnswerState::wrong
                                              : AnswerState::notAnswered});
    }
    const ExamResult result = ExamResult::calculate(run, index);
    // 29 of 100 points make 29 percent, 29 right ones of 50 answered make 58, and 50 - 29 leaves
    // 21 wrong. The 29 is chosen with care: as doubles, 0.29 * 100 falls just below 29, so cutting
    // off the product would give 28.
    EXPECT_EQ(std::tuple(result.percent, result.answeredPercent, result.wrongAnswers),
              std::tuple(29, 58, 21));
    ASSERT_EQ(result.examModelResults.size(), 2);
    EXPECT_FALSE(result.examModelResults[0].reaches(0)) << "a module without points is failed";
    EXPECT_TRUE(result.examModelResults[1].reaches(29));
}

using MockExamJourney = ExamJourney;

TEST_F(MockExamJourney, IsPassed) {
    app.signIn();
    const auto start = startMockExam();
    EXPECT_EQ(start.json("type"), "simulated_exam");
    EXPECT_EQ(start.json("exam_model_ids"), QJsonArray{1});
    sit(start, true);

    app.waitFor("Bestanden").waitFor("Grundwissen mit 100% bestanden");
    backend.await("PATCH v2/student/learning-session/*");
    // One request goes out per question. They are counted after the session's update has arrived,
    // as a count taken earlier could miss some.
    EXPECT_EQ(backend.applied("POST v2/student/question/answers").size(),
              start.json("questions").toArray().size());
    EXPECT_FALSE(app.sees("nochmal üben"));
}

TEST_F(MockExamJourney, IsFailedAndItsWrongQuestionsArePractised) {
    app.signIn();
    sit(startMockExam(), false);
    app.waitFor("Nicht bestanden").waitFor("Mit 0% hättest du leider in allen Modulen");
    // The button waits below the edge while it would lie over the header's controls.
    const auto shows = [this] {
        return app.sees("nochmal üben") &&
               !app.find("nochmal üben").clippedRectInWindow().isEmpty();
    };
    // Being found is not enough for a tap, since the button can be there with nothing of it
    // showing. The loop ends after 20 steps even if it never appears.
    for (int step = 0; step < 20 && !shows(); ++step)
        app.wheel(QRectF(app.root().rect()).center(), 1);
    app.tap("nochmal üben");
    EXPECT_EQ(backend.await("POST v2/student/learning-session").json("type"), "learning");
}

TEST_F(MockExamJourney, IsNotPassedByOneRightAnswerWhenTheTimeRunsOut) {
    app.signIn();
    sit(startMockExam(), true, 1);
    app.advance(31min).waitFor("Zeit ausgelaufen").tap("Weiter").waitFor("Nicht bestanden");
}

TEST_F(MockExamJourney, KeepsTheChosenModulesWhenTheCataloguesAreReloaded) {
    app.signIn().tap("Prüfung").waitFor("2 Module ausgewählt");
    launch(app.api().getV2StudentQuestionCatalogs());
    // The tap waits for the reloaded catalogues, so that it meets the selection as the reload left
    // it.
    app.waitForAnswers().tap("Auto", 1).waitFor("1 Modul ausgewählt");
}

TEST_F(MockExamJourney, WarnsANewcomerAndObeysTheSchoolsMinimum) {
    app.signIn(stand_in::account::newcomer).tap("Prüfung", 1).waitFor("kaum welche geübt");
    app.tap("Trotzdem prüfen").tap("Prüfung im Lernmodus");
    EXPECT_EQ(backend.await("POST v2/student/learning-session").json("type"), "learning_exam");

    // The minimum is a fraction, so 0.8 is shown as 80%. It is set while the learner is signed in,
    // and the new sign-in below fetches it.
    backend.set("GET v2/student", "driving_school/min_simulated_exam_percentage", 0.8);
    app.quit().signIn().tap("Prüfung", 1).waitFor("mindestens 80%").tap("Zurück zum Lernen");
}

} // namespace
} // namespace quarn::test
