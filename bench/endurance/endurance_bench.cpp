#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/screens/homepage/destinations.h"
#include "app/screens/question/question_screen.h"
#include "bench/budget.h"
#include "bench/process_usage.h"
#include "tests/support/journey/app.h"
#include "tests/support/waiting.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quarn {
namespace {

double residentMemory() {
    return bench::ProcessUsage::of(QCoreApplication::applicationPid()).residentMemory;
}

/// About what a learner takes to read and answer a question, and to look at a page.
constexpr Milliseconds kTimePerQuestion = 20s;
constexpr Milliseconds kTimePerPage = 10s;

/// Answers 50 questions that were not seen before and changes the page 20 times, at a learner's
/// pace, so that what is kept for a while is let go as it would be.
void learnARound(test::App& app, int round) {
    constexpr int kQuestions = 50;
    constexpr int kPageChanges = 20;
    const QuestionCalculator& calculator = app.api().questionCalculator();
    const auto mainQuestions =
        calculator.allQuestions().where([&](const Ref<V2Question>& question) {
            return !calculator.isAdditionalQuestion(*question);
        });
    List<V2Question> run;
    for (int page = 0; page <= kQuestions; ++page)
        run.append(mainQuestions[round * kQuestions + page]);

    app.open(QuestionScreen{.questions = run}).waitForAnswers();
    for (int page = 0; page < kQuestions; ++page) {
        app.advance(kTimePerQuestion);
        app.press(Qt::Key_A).press(Qt::Key_Return).press(Qt::Key_Return);
        app.waitForAnswers();
        app.root().repaint();
    }
    AppNavigator::navigator().popToFirst();

    const std::vector<Destination> pages = destinationsFor(app.api());
    for (int change = 0; change < kPageChanges; ++change) {
        app.advance(kTimePerPage);
        app.tap(pages[change % pages.size()].label);
        app.waitForAnswers();
        app.root().repaint();
    }
    test::processEvents();
}

TEST(Endurance, TenRounds) {
    ManualClock clock;
    // The stand-in shares this process. What it holds at first is left out; what it gains counts.
    const double withoutBackend = residentMemory();
    test::StandIn backend(stand_in::SampleSize::large);
    for (const char* path : {"v2/student/question/catalogs", "v2/student/question/progress"})
        backend.ask(QString("GET ") + path);
    const double ofBackend = residentMemory() - withoutBackend;
    test::FakePlatform platform;
    test::App app(clock, backend, platform);
    app.signIn();

    std::vector<double> memory;
    for (int round = 0; round < 10; ++round) {
        learnARound(app, round);
        ASSERT_EQ(backend.applied("POST v2/student/question/answers").size(), 50);
        backend.forgetRequests();
        memory.push_back(residentMemory() - ofBackend);
        std::printf("memory  After round %-2d %10.1f MB\n", round + 1, memory.back());
    }
    bench::reportBudget("Memory after 500 questions and 200 pages, against 50 and 20",
                        memory.back() / memory.front(), 1.1);
}

} // namespace
} // namespace quarn
