/*
 * Checks which links the app understands and what it does with them. The first test feeds
 * addresses to the parser, the others hand links to the running app, either as the one it was
 * started with or as one delivered later. Whether a link has any effect depends on the app's
 * state: signed in or not, loaded or not, exam computer or not.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_link.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "tests/support/journey/journey.h"
#include "ui/navigation/navigator.h"

namespace quarn {
namespace {

using testing::IsEmpty;

constexpr char kTicketLink[] = "https://quarn.example.org/dl?c=DEMO-DEMO-DEMO-DEMO";

TEST(AppLink, IsReadOnlyIfItIsOursAndWellFormed) {
    using enum QuestionLink::Form;
    // Empty braces expect the link to be ignored. The host must match as a whole: neither a longer
    // name that begins with ours nor ours in front of an @ will do. One malformed number or an
    // unknown last part rejects the whole link.
    const std::pair<QString, AppLink> cases[] = {
        {"quarn://frage/12", QuestionLink{{12}}},
        {"quarn:///questions/1,2/withoutAddition", QuestionLink{{1, 2}, withoutAdditional}},
        {"https://quarn.example.org/fragen/7/ohneZusatz/", QuestionLink{{7}, withoutAdditional}},
        {"quarn://quarn.example.org/question/7/richtigeAntworten",
         QuestionLink{{7}, correctAnswers}},
        {kTicketLink, TicketLink{"DEMO-DEMO-DEMO-DEMO"}},
        {"quarn://dl?c=AB-12", TicketLink{"AB-12"}},
        {"https://quarn.example.org.evil.example/frage/12", {}},
        {"https://quarn.example.org@evil.example/dl?c=AB", {}},
        {"ftp://quarn.example.org/frage/12", {}},
        {"quarn://frage/12,x", {}},
        {"quarn://frage/12/anders", {}},
        {"quarn://frage/", {}},
        {"quarn://dl?c=../user", {}},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(parseAppLink(link, "quarn.example.org"), expected) << qPrintable(link);
}

using LinkJourney = test::Journey;

TEST_F(LinkJourney, SignsInOnlyWhileNobodyIs) {
    platform.deepLinks.setInitialLink(kTicketLink);
    app.start().waitUntil([&] { return bool(app.api().student()); });
    app.waitForAnswers();
    // Arrives while somebody is signed in, so it must be dropped and not saved up: after signing
    // out, the count of sign-ins is still one.
    platform.deepLinks.deliver("quarn://dl?c=NEUE-NEUE-NEUE-NEUE");
    app.waitForAnswers().api().signOut();
    app.waitFor("Willkommen!");
    app.waitForAnswers();
    EXPECT_EQ(backend.received("POST v2/auth/auth-token").size(), 1);
}

TEST_F(LinkJourney, RunsTheKnownQuestionsOnceTheLearnerIsLoaded) {
    // Needs a question with an additional one. With it the run has two questions, and with the
    // ending "ohneZusatz" one. The number 999999 adds nothing to either count, as unknown
    // questions are left out.
    const auto main = app.signIn().api().questionCalculator().allQuestions().firstWhere(
        [](const auto& question) { return question->additionalQuestionID.has_value(); });
    const QString link = QString("quarn://fragen/999999,%1").arg(main->number);
    // Number and text are copied before the restart, which loads the questions anew.
    const QString text = main->questionContents[0]->question;

    platform.deepLinks.setInitialLink(link);
    app.restart().waitFor(text).waitFor("1 / 2");
    AppNavigator::navigator().popToFirst();

    platform.deepLinks.deliver(link + "/ohneZusatz");
    app.waitFor(text).waitFor("1 / 1");
}

TEST_F(LinkJourney, IsIgnoredOnAnExamComputer) {
    // The marker has to be in place before the start.
    app.placeMarker("exam").start().waitForAnswers();
    platform.deepLinks.deliver(kTicketLink);
    app.waitForAnswers();
    EXPECT_THAT(backend.received("POST v2/auth/*"), IsEmpty());
}

} // namespace
} // namespace quarn
