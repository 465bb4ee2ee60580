#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/question_screen_options.h"
#include "app/screens/question/question_screen.h"
#include "bench/budget.h"
#include "tests/support/journey/app.h"
#include "ui/pictures/picture_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace quarn {
namespace {

constexpr int kDistinctQuestions = 12;
/// More than a measurement gets through.
constexpr int kPages = 3000;

/// The whole application on a long practice run of questions with pictures.
class Practice {
public:
    explicit Practice(stand_in::SampleSize size) : m_backend(size) {
        m_app.signIn();
        const List<V2Question> pictured = m_app.api().questionCalculator().allQuestions().where(
            [](const Ref<V2Question>& question) { return bool(question->image); });
        List<V2Question> pages;
        for (int page = 0; page < kPages; ++page)
            pages.append(pictured[page % kDistinctQuestions]);
        m_app.open(QuestionScreen{.questions = pages}).waitForAnswers();

        // A learner's reading time is ample for the next picture to load.
        for (int page = 0; page < kDistinctQuestions; ++page)
            m_app.press(Qt::Key_Right).waitUntil([] {
                return !PictureLoader::instance().isBusy();
            });
    }

    /// Answers the page and goes on, up to the painted next page. The two steps before the turn,
    /// which cannot be timed apart from it, count too.
    double measureTurn(const std::string& name) {
        setAnimated(false);
        return bench::measure(name, [this] {
            for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Return})
                press(key);
            QCoreApplication::sendPostedEvents(&m_app.api());
            paint();
        });
    }

    /// Up to the first frame of the transition, for which the old page is photographed too. Timed
    /// by hand, to leave out the rest of the transition, which has to pass between two turns.
    double measureAnimatedTurn() {
        setAnimated(true);
        std::array<double, 21> times{};
        for (double& milliseconds : times) {
            QElapsedTimer timer;
            timer.start();
            press(Qt::Key_Right);
            paint();
            milliseconds = double(timer.nsecsElapsed()) / 1e6;
            m_app.settle();
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

private:
    void setAnimated(bool animated) {
        m_app.stores().get<QuestionScreenAnimationNotifier>().setQuestionScreenAnimation(animated);
        m_app.settle();
    }

    void press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_app.root(), &event);
        m_app.root().frames().flush();
    }

    void paint() {
        m_app.root().frames().flush();
        m_app.root().repaint();
    }

    ManualClock m_clock;
    test::StandIn m_backend;
    test::FakePlatform m_platform;
    test::App m_app{m_clock, m_backend, m_platform};
};

// Written as tests for the application's fixture, which gives each a profile of its own.
double withSampleSchool = 0;

TEST(PageTurn, SampleSchool) {
    Practice practice(stand_in::SampleSize::regular);
    withSampleSchool = practice.measureTurn("Page turn, sample school");
    bench::reportBudget("A page turn, painted", withSampleSchool, bench::kFrameMilliseconds, "ms");
    bench::reportBudget("An animated page turn, its first frame painted",
                        practice.measureAnimatedTurn(), bench::kFrameMilliseconds, "ms");
}

TEST(PageTurn, LargeSchool) {
    const double large = Practice(stand_in::SampleSize::large)
                             .measureTurn("Page turn, 4,000 questions and 50,000 answers");
    bench::reportBudget("A page turn with the large school, against the sample school",
                        large / withSampleSchool, 1.5);
}

} // namespace
} // namespace quarn
