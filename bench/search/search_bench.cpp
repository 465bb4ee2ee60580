/*
 * Drives the whole application and times what a user does with a long list of questions: opening
 * it, searching it letter by letter and scrolling it. Each reading runs from the input to the
 * repainted window; picture loading and pending events are then finished off the clock, so that
 * they do not burden the next reading. The tests judge medians, so a single stray reading has
 * little weight.
 */
#include "app/learning/question_calculator.h"
#include "app/models/records/questions.h"
#include "app/navigator/app_navigator.h"
#include "app/provider/api_provider.h"
#include "app/screens/question/overview/question_overview_screen.h"
#include "bench/budget.h"
#include "tests/support/journey/app.h"
#include "tests/support/waiting.h"
#include "ui/navigation/navigator.h"
#include "ui/pictures/picture_loader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace quarn {
namespace {

/// The whole application with 4,000 questions and 50,000 answers.
class QuestionList : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one signs in to an application of its
    // own.
    QuestionList() { app.signIn(); }

    /// The first `count` questions, in the order that is dearest to work out: by progress.
    Element listOf(qsizetype count) {
        // Where `count` exceeds the number of questions, the list simply holds them all.
        List<V2Question> questions;
        for (const auto& question : app.api().questionCalculator().allQuestions()) {
            if (questions.size() < count)
                questions.append(question);
        }
        return QuestionOverviewScreen{.title = "Fragen", .questions = questions};
    }

    /// From the action to the painted window. Whatever it sets going ends afterwards, untimed.
    double timePainted(const Callback& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        app.root().frames().flush();
        // repaint() paints before it returns, whereas update() would only schedule it and the
        // clock would stop too early.
        app.root().repaint();
        const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
        app.waitUntil([] { return !PictureLoader::instance().isBusy(); });
        test::processEvents();
        return milliseconds;
    }

    // Leaves the list again after the clock has stopped, so that the next round opens from the
    // same screen.
    double timeOpening(const Element& list) {
        const double milliseconds = timePainted([&] { AppNavigator::navigator().push(list); });
        app.press(Qt::Key_Escape);
        return milliseconds;
    }

    // The key goes to the widget that has the focus, so a test has to focus its field first.
    // sendEvent returns only after the key has been handled.
    double timeKey(Qt::Key key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        return timePainted([&] { QApplication::sendEvent(QApplication::focusWidget(), &event); });
    }

    // Takes a copy because it sorts. Of 15 times it returns the eighth smallest; of an even
    // number, the upper of the middle two. The list must not be empty.
    static double median(std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    static constexpr int kRounds = 15;
    // The application refers to the three members before it, so it is declared last: built after
    // them and destroyed before them.
    ManualClock clock;
    test::StandIn backend{stand_in::SampleSize::large};
    test::FakePlatform platform;
    test::App app{clock, backend, platform};
};

TEST_F(QuestionList, Opening) {
    const Element shortList = listOf(40);
    const Element longList = listOf(4000);
    std::vector<double> few;
    std::vector<double> many;
    for (int round = 0; round < kRounds; ++round) {
        // Short and long lists alternate, so a machine that slows down during the test affects
        // both medians alike.
        few.push_back(timeOpening(shortList));
        many.push_back(timeOpening(longList));
    }
    std::printf("time    Opening a list: %.3f ms for 40, %.3f ms for 4,000\n", median(few),
                median(many));
    // A hundred times the questions may at most double the time, which rules out work that grows
    // in step with the list.
    bench::reportBudget("Opening a list of 4,000 questions, against one of 40",
                        median(many) / median(few), 2);
}

TEST_F(QuestionList, Searching) {
    const QString word = "vorrang";
    app.open(listOf(4000)).enter("durchsuchen...", "");
    // One series for each keystroke of a round: for the seven letters, 0 to 6 hold the typing and
    // 7 to 13 the deletions.
    std::vector<std::vector<double>> timesOfKey(2 * word.size());
    for (int round = 0; round < kRounds; ++round) {
        auto times = timesOfKey.begin();
        // Qt's codes for these keys equal the capital letters, so 'v' is sent as Key_V with the
        // text "v".
        for (const QChar letter : word)
            times++->push_back(timeKey(Qt::Key(letter.toUpper().unicode()), letter));
        // Shows that the typing really filtered the list; otherwise the times would mean nothing.
        ASSERT_FALSE(app.sees("4000 Fragen"));
        while (times != timesOfKey.end())
            times++->push_back(timeKey(Qt::Key_Backspace));
        // The full list is back, so each round starts from the same state.
        ASSERT_TRUE(app.sees("4000 Fragen"));
    }
    // Judges the worst keystroke by its own median, since an average over all 14 could hide one
    // slow letter.
    double slowest = 0;
    for (const std::vector<double>& times : timesOfKey)
        slowest = std::max(slowest, median(times));
    bench::reportBudget("The slowest keystroke of a search in 4,000 questions, painted", slowest,
                        bench::kFrameMilliseconds, "ms");
}

TEST_F(QuestionList, Scrolling) {
    app.open(listOf(4000));
    // Kept to prove at the end that the wheel events really moved the list.
    const QStringList atTheTop = app.texts();
    const QPointF middle = app.root().rect().center();
    std::vector<double> times;
    for (int step = 0; step < 100; ++step) {
        // A negative vertical delta scrolls down, here by one notch of the wheel.
        QWheelEvent notch(middle, middle, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        times.push_back(timePainted([&] {
            QApplication::sendEvent(&app.root(), &notch);
            app.settle(); // Every frame of the glide counts.
        }));
    }
    ASSERT_NE(app.texts(), atTheTop);
    bench::reportBudget("A scroll step in 4,000 questions, painted", median(times),
                        bench::kFrameMilliseconds, "ms");
}

} // namespace
} // namespace quarn
