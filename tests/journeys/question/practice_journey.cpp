/*
 * Drives practice runs of the question screen by keys, clicks, drags and passing time, and checks
 * what the learner sees and what the backend receives. Apart from the malformed question, the
 * tests sign in first and then let openRun() fill `pages`, from which the expected texts and ids
 * are taken. Return on a selection reveals the answer, and turning the page afterwards sends it,
 * so many tests depend on whether that second step has happened. Time moves through app.advance(),
 * while backend.hold(), fail() and heal() decide when and how requests are answered.
 */
#include "app/provider/question_screen_options.h"
#include "tests/journeys/question/question_journey.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

namespace quarn {
namespace {

using testing::IsEmpty;

constexpr auto kSession = "POST v2/student/learning-session";
constexpr auto kAnswers = "POST v2/student/question/answers";
// The placeholder stands for any session; the received request has the real id in its path.
constexpr auto kFinish = "PATCH v2/student/learning-session/finish/{id}";

class PracticeJourney : public test::QuestionJourney {
protected:
    // Two pairs give four pages: main questions at 0 and 2, their additional questions at 1 and 3.
    void practise() {
        app.signIn();
        openRun(QuestionScreenMode::quarn, 2);
    }

    // `position` counts in the order in which the content holds the answers, which can differ from
    // their originalIndex.
    QString answerText(int page, int position) { return content(page).answers[position]->text; }
};

TEST_F(PracticeJourney, TakesTheNumberPadAlsoWithoutNumLock) {
    practise();
    // Without Num Lock the pad's 1, 2, 3 and 4 arrive as these keys, told from the ordinary ones
    // only by the keypad modifier. The first press selects an answer, so the button offers to
    // check; the second takes it back, so the button offers to skip again.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left}) {
        app.press(Qt::KeypadModifier | key);
        EXPECT_TRUE(app.sees("Überprüfen")) << key;
        app.press(Qt::KeypadModifier | key);
        EXPECT_TRUE(app.sees("Überspringen")) << key;
    }
}

TEST_F(PracticeJourney, TheThemeMenuReachesItsLastEntryInALowWindow) {
    // What a window 400 × 350 leaves beside a bar.
    app.resize(400, 260);
    practise();
    app.tap("Design").scrollTo("Dunkel (OLED)");
    const QRectF last = app.rectOf("Dunkel (OLED)");
    // An entry cut off by the menu's edge would have a visible part smaller than its whole
    // rectangle.
    EXPECT_EQ(app.find("Dunkel (OLED)").visibleRectInWindow(), last);
    EXPECT_LE(last.bottom(), 260);
}

TEST_F(PracticeJourney, RunsByKeyboardAlone) {
    practise();
    const auto session = backend.await(kSession);
    EXPECT_EQ(session.json("type"), "learning");
    EXPECT_EQ(session.json("questions"), QJsonArray());
    EXPECT_TRUE(app.sees("Überspringen"));

    select(0, true);
    // These four seconds before the reveal, and the two after it, are the lower bounds expected
    // below for the answer and review times.
    app.advance(4s).waitFor("Überprüfen").press(Qt::Key_Space).waitFor("Erklärung");
    app.advance(2s);
    app.waitForAnswers();
    // Revealing alone sends nothing; the answer goes out when Enter turns the page.
    EXPECT_THAT(backend.received(kAnswers), IsEmpty());
    app.press(Qt::KeypadModifier | Qt::Key_Enter);
    const auto first = backend.await(kAnswers);
    EXPECT_EQ(first.json("answers/0/question_id"), pages[0]->id);
    EXPECT_EQ(first.json("answers/0/correct"), true);
    EXPECT_EQ(first.json("answers/0/learning_session_id"), "session-1");
    // The order is sent as original indices, so its first entry belongs to the answer shown first.
    EXPECT_EQ(first.json("answers/0/answers_order/0"), content(0).answers[0]->originalIndex);
    EXPECT_GE(first.json("answers/0/answer_time_seconds").toDouble(), 4);
    EXPECT_GE(first.json("answers/0/review_time_seconds").toDouble(), 2);

    // The arrows turn pages without checking, and an answered page stays as it is.
    app.press(Qt::Key_B).press(Qt::CTRL | Qt::Key_A).press(Qt::Key_Right);
    EXPECT_TRUE(shows(2));
    app.press(Qt::Key_Left);
    // B has ticked the second answer, while Ctrl+A was not taken for the letter A and left the
    // first alone.
    EXPECT_EQ(app.control(answerText(1, 0)).checked, false);
    EXPECT_EQ(app.control(answerText(1, 1)).checked, true);
    // Page 0 is already answered, so A must not toggle anything: still ticked are just the right
    // answers that select() chose.
    app.press(Qt::Key_Left).press(Qt::Key_A);
    EXPECT_EQ(app.control(answerText(0, 0)).checked, content(0).answers[0]->correct);

    // Three steps lead from page 0 to page 3; the fourth finds no further page and must leave the
    // run where it is.
    app.press(Qt::Key_Right).press(Qt::Key_Right).press(Qt::Key_Right).press(Qt::Key_Right);
    answer(3, false);
    app.press(Qt::Key_Return).waitFor("Resultat");
    EXPECT_EQ(backend.await(kFinish).path, "v2/student/learning-session/finish/session-1");
    // One request each for pages 0 and 3. Page 1 was ticked but not checked and page 2 was passed
    // over, so neither sends anything.
    ASSERT_EQ(backend.received(kAnswers).size(), 2);
    EXPECT_EQ(backend.await(kAnswers).json("answers/0/correct"), false);
    EXPECT_TRUE(app.sees("Einstellungen")) << "the result lies beside the drawer";
}

TEST_F(PracticeJourney, SwipingSendsTheRevealedAnswerAndSelectsNothing) {
    practise();
    answer(0, true);
    app.drag({600, 400}, {-500, 0});
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(app.sees("2 / 4"));
    backend.await(kAnswers);

    // The drag starts on an answer, so a release counted as a click would tick it; the page is
    // turned back to see that it did not.
    app.drag(app.rectOf(answerText(1, 0)).center(), {-500, 0});
    EXPECT_TRUE(shows(2));
    app.tap("Vorherige Seite");
    EXPECT_EQ(app.control(answerText(1, 0)).checked, false);
}

TEST_F(PracticeJourney, AClickCountsOnceEvenIfItSlipsOrIsDoubled) {
    practise();
    const QString text = answerText(0, 0);
    const QPointF box = app.rectOf(text).center();
    // No time is advanced between the clicks, so they form a double click. If both counted, the
    // second would undo the first.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(&app.root(), Qt::LeftButton, {}, box.toPoint());
    EXPECT_EQ(app.control(text).checked, true);

    // The second that passes first keeps this press apart from the clicks before. A slip of 30
    // pixels still counts and unticks the answer; one of 51 pixels, below, does not, or the answer
    // would be ticked again.
    app.advance(1s).pointerDown(box).pointerMove(box - QPointF(30, 0)).advance(1s).pointerUp();
    EXPECT_EQ(app.settle().control(text).checked, false);
    app.advance(1s).pointerDown(box).pointerMove(box + QPointF(0, 51)).pointerUp();
    EXPECT_EQ(app.settle().control(text).checked, false);
}

TEST_F(PracticeJourney, LeavingAsksFirstAndFinishesAfterTheLastAnswer) {
    practise();
    answer(0, true);
    app.press(Qt::Key_Escape).tap("Weiter lernen");
    EXPECT_TRUE(shows(0));

    // The request still arrives but gets no reply, so the result shows while the answer is under
    // way. Finishing the session has to wait for that reply, which heal() lets through.
    backend.hold(kAnswers);
    app.tap("Zurück").tap("Beenden").waitFor("Resultat");
    backend.await(kAnswers);
    app.waitForAnswers();
    EXPECT_THAT(backend.received(kFinish), IsEmpty());
    backend.heal();
    backend.await(kFinish);
}

TEST_F(PracticeJourney, KeepsARevealedAnswerWhenTheProgramEnds) {
    practise();
    answer(0, true);
    // The program ends before the page is turned, so the answer can only come from what was kept
    // on the device.
    app.restart().advance(1min);
    EXPECT_EQ(backend.await(kAnswers).json("answers/0/question_id"), pages[0]->id);
}

TEST_F(PracticeJourney, WaitsForItsSessionButGoesOnWithoutOne) {
    // The failure is held back at first, which gives two phases: waiting for the session, then
    // going on without it.
    backend.inject(kSession, {.response = stand_in::Response(QJsonValue(), 500), .hold = true});
    practise();
    // While the session is pending, A selects nothing and the arrow does not turn the page.
    app.press(Qt::Key_A).press(Qt::Key_Right);
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(app.sees("Überspringen"));

    backend.heal();
    // The dialog hides the question, so page 0 no longer being seen tells that it has opened.
    app.waitUntil([&] { return !shows(0); }, "the error dialog").press(Qt::Key_Escape);
    answer(0, true);
    app.press(Qt::Key_Return);
    EXPECT_TRUE(backend.await(kAnswers).json("answers/0/learning_session_id").toString().isEmpty());
}

TEST_F(PracticeJourney, ShowsAnErrorForAMalformedQuestion) {
    app.signIn();
    // The content is given its language alone, without question text or answers. The error must
    // come before a session is asked for.
    const Ref<V2Question> broken = V2Question{.questionContents = {V2QuestionContent{"de"}}};
    app.open(QuestionScreen{.questions = {broken}}).waitFor("Fehler");
    app.waitForAnswers();
    EXPECT_THAT(backend.received(kSession), IsEmpty());
}

TEST_F(PracticeJourney, OffersHintBookmarkPictureAndSecondLanguage) {
    backend.set("GET v2/student", "secondary_language_id", "en");
    practise();
    const Ref<V2QuestionContent> english = Answers::dataByLanguageID(*pages[0], "en");
    EXPECT_TRUE(app.sees(english->question));
    EXPECT_TRUE(app.sees(english->answers[0]->text));
    EXPECT_FALSE(app.sees(*content(0).hint));

    app.tap("Hinweis").waitFor(*content(0).hint).tap("Verstanden");
    app.tap("Vergrößern").waitUntilGone("Überspringen").press(Qt::Key_Escape);

    // Two taps restore the first state, whichever it was. One saves and the other deletes, so both
    // requests are awaited without regard to their order.
    const bool wasMarked = pages[0]->savedAt.has_value();
    app.tap("markieren").tap("markieren");
    EXPECT_EQ(pages[0]->savedAt.has_value(), wasMarked);
    const QString save = QString(" v2/student/question/%1/save").arg(pages[0]->id);
    backend.await("PUT" + save);
    backend.await("DELETE" + save);
}

TEST_F(PracticeJourney, ReadsAloudAtTheChosenSpeed) {
    practise();
    EXPECT_FALSE(app.sees("Abspielen"));
    // The first tap opens the menu and the second switches reading on in it; Tab and End then move
    // the speed to its highest value, 2.
    app.tap("Vorlesen").tap("Vorlesen").press(Qt::Key_Tab).press(Qt::Key_End);
    app.press(Qt::Key_Escape);

    // At double speed ten minutes last five: the clip still plays after four and has ended after
    // one more.
    platform.audio.clipLength = 10min;
    // Button 0 reads the question and button 1 the first answer, in the order of the requested
    // values.
    app.tap("Abspielen", 1);
    const auto request = backend.await("POST text-to-speech");
    EXPECT_EQ(request.json("values/0"), content(0).question);
    EXPECT_EQ(request.json("values/1"), answerText(0, 0));
    app.waitUntil([&] { return platform.audio.playing == 1; });
    EXPECT_EQ(QUrlQuery(platform.audio.played[0].source).queryItemValue("text", QUrl::FullyDecoded),
              answerText(0, 0));
    EXPECT_EQ(platform.audio.played[0].rate, 2);
    EXPECT_TRUE(app.advance(4min).sees("Stoppen"));
    EXPECT_FALSE(app.advance(1min).sees("Stoppen"));

    app.tap("Abspielen", 0);
    EXPECT_EQ(platform.audio.playing, 1);
    // Turning the page stops the clip. The question needed no second request, as the first had
    // asked for its text too.
    app.press(Qt::Key_Right);
    EXPECT_EQ(platform.audio.playing, 0);
    EXPECT_EQ(backend.received("POST text-to-speech").size(), 1);
}

TEST_F(PracticeJourney, KeepsItsOptionsForTheNextStart) {
    // Set before the start, since the symbols take their initial value from the platform's
    // contrast setting.
    platform.accessibility.highContrast = true;
    practise();
    EXPECT_TRUE(app.stores().get<SymbolPreferenceNotifier>().value());
    const double plainHeight = app.rectOf(content(0).question).height();
    app.tap("Textgröße").tap("Animationen").press(Qt::Key_Tab).press(Qt::Key_End);
    app.tapAt({100, 600});
    // The largest size is 1.4, as read back after the restart; 1.3 leaves room for rounding in the
    // layout.
    EXPECT_GT(app.rectOf(content(0).question).height(), 1.3 * plainHeight);

    app.restart();
    EXPECT_DOUBLE_EQ(app.stores().get<QuestionScreenFontSizeNotifier>().value(), 1.4);
    EXPECT_FALSE(app.stores().get<QuestionScreenAnimationNotifier>().value());
}

TEST_F(PracticeJourney, WarnsOfAQuestionThatHasRisenAsFarAsItMayForNow) {
    app.signIn(stand_in::account::newcomer);
    // The first right answer brings no notice, the second does once its page is left and shown
    // again. A third run then has it from the beginning.
    for (const bool risenTwice : {false, true}) {
        openRun(QuestionScreenMode::quarn, 1);
        EXPECT_FALSE(app.sees("Info"));
        answer(0, true);
        app.press(Qt::Key_Return).press(Qt::Key_Left);
        ASSERT_TRUE(shows(0));
        EXPECT_EQ(app.sees("Info"), risenTwice);
        app.press(Qt::Key_Escape).tap("Beenden").waitFor("Resultat");
    }
    openRun(QuestionScreenMode::quarn, 1);
    app.tap("Info").waitFor("innerhalb von 3 Tagen nur zwei Fächer");
}

TEST_F(PracticeJourney, DeliversEachAnswerOnceAfterAnHourInWhichTheBackendTookNone) {
    // Time passes in steps of 30 seconds, with replies awaited after each, so that a retry can
    // fail and schedule the next one. Six minutes take twelve steps.
    const auto letTimePass = [&](Milliseconds duration) {
        for (auto spent = 0s; spent < duration; spent += 30s) {
            app.advance(30s);
            app.waitForAnswers();
        }
    };
    app.signIn();
    backend.fail(kAnswers, 503);
    for (int run = 0; run < 10; ++run) {
        openRun(QuestionScreenMode::quarn, 1);
        // Runs 0, 2, 4, 6 and 8 are answered rightly, hence the five right answers counted at the
        // end.
        answer(0, run % 2 == 0);
        app.press(Qt::Key_Return).press(Qt::Key_Escape).tap("Beenden").waitFor("Resultat");
        letTimePass(6min);
    }
    ASSERT_THAT(backend.applied(kAnswers), IsEmpty());
    ASSERT_GT(backend.received(kAnswers).size(), 20) << "the queue must have tried meanwhile";

    backend.heal();
    letTimePass(5min);

    const auto applied = backend.applied(kAnswers);
    QSet<QString> appliedIds;
    int right = 0;
    for (const auto& request : applied) {
        appliedIds.insert(request.header("X-Request-ID"));
        right += request.json("answers/0/correct").toBool();
    }
    // Ten different ids among ten applied requests mean that none was applied twice. The loop
    // below checks that retries kept the id of their answer.
    EXPECT_EQ(appliedIds.size(), 10);
    EXPECT_EQ(applied.size(), 10);
    EXPECT_EQ(right, 5);
    for (const auto& request : backend.received(kAnswers))
        EXPECT_TRUE(appliedIds.contains(request.header("X-Request-ID")));
}

TEST_F(PracticeJourney, ThePanelOfAnUprightWindowSlidesOverThePicture) {
    practise();
    app.resize(600, 900);
    const auto top = [&] { return app.rectOf(content(0).question).top(); };
    const double start = top();
    // The drag begins 20 pixels above the question's text to take hold of the panel, not of an
    // answer. Of the 350 pixels, at least 300 must show as movement.
    app.drag({300, start - 20}, {0, 350});
    EXPECT_GT(top(), start + 300);
    app.tapAt({300, 200});
    EXPECT_LE(top(), start);
}

} // namespace
} // namespace quarn
