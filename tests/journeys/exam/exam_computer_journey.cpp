/*
 * Walks through the exam computer's mode as pupils and staff see it, from pairing to leaving it.
 * `app` finds controls by their visible text and works them, `backend` answers in the server's
 * place and keeps the requests, and `platform` records what the program asks of the system.
 * Answers and stored secrets are prepared before the start, because the program loads them from
 * then on. After that a test alternates between gestures and waiting for a text or request, so
 * that it never acts on a page that is not there yet.
 */
#include "core/paths.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/journeys/exam/exam_journey.h"
#include "tests/support/profile.h"

#include <QFile>

namespace quarn::test {
namespace {

using ExamComputerJourney = ExamJourney;

// The `{id}` stands for any session; a test reads the real one with `parameter("id")`.
constexpr char kStart[] = "PATCH v2/exam-computer/start/{id}";
constexpr char kChannel[] = "ws/exam-computer";

TEST_F(ExamComputerJourney, GoesFromPairingToTheLastTry) {
    // One retry is allowed, so the button counts from "(0/1)" to "(1/1)", and a tap on the latter
    // leads to the limit instead of a third exam.
    backend.set("GET v2/exam-computer", "retry_exams_count", 1);
    app.placeMarker("exam").start().enter("Verknüpfungscode", "000000").press(Qt::Key_Return);
    app.waitFor("Code nicht gültig").tap("Weiter");
    app.enter("Verknüpfungscode", backend.connectionCode).tap("Computer aktivieren");

    giveBirthday("15.05.2008");
    app.waitFor("Falsches Geburtsdatum").advance(6s);
    app.waitForAnswers();
    EXPECT_TRUE(platform.keptAwake);
    giveBirthday("14.05.2008");
    app.waitFor("Hallo Lena Moser!").tap("Prüfung starten");
    // The request is kept because `sit` takes the exam's questions from it, and the retry below
    // has to name its id.
    const auto first = backend.await(kStart);
    sit(first, false);
    app.waitFor("Nicht bestanden").tap("Erneut versuchen (0/1)");

    const auto retry = backend.await("POST v2/exam-computer/learning-session");
    // The retry is a new session that refers to the one that was failed.
    EXPECT_EQ(retry.json("retry_learning_session_id"), first.parameter("id"));
    sit(backend.await(kStart), false);
    app.tap("Erneut versuchen (1/1)").waitFor("Limit erreicht").tap("Weiter").tap("Zurück");
    EXPECT_FALSE(app.waitFor("Manuelle Prüfung").sees("Lena Moser"));
    app.waitForAnswers();
    // Both failed exams were handed in; the tap at the limit added none.
    EXPECT_EQ(backend.applied("PATCH v2/exam-computer/finish/{id}").size(), 2);
}

TEST_F(ExamComputerJourney, ShowsANewlyScheduledExamAndGuardsEveryWayOut) {
    app.startPaired().waitFor("Lena Moser");
    // The message is sent only once the program listens on the channel, or nobody would receive
    // it.
    backend.await(QString("WS ") + kChannel);
    backend.control("exam-computer/schedule");
    app.waitFor("Jonas Berger").tap("Abmelden");
    givePassword("Admin");
    app.waitFor("Falsches Passwort");
    // The wrong password must not have logged anyone off; the right one does so exactly once.
    EXPECT_EQ(platform.logOffs, 0);
    givePassword();
    EXPECT_EQ(platform.logOffs, 1);

    app.tap("Manuelle Prüfung").tap("Grundwissen").tap("Prüfung starten");
    givePassword();
    backend.await(kStart);
    app.waitForAnswers().press(Qt::Key_Escape).tap("Abbrechen").tap("Prüfung abbrechen");
    givePassword();
    // The password alone does not end the exam: it takes one more tap to confirm before the home
    // page is back.
    app.tap("Prüfung abbrechen").waitFor("Manuelle Prüfung");
}

// What Alt+F4, the window manager's close button and the taskbar ask for.
TEST_F(ExamComputerJourney, ClosesOnlyFromItsSettings) {
    // Asks for the close as the system would and lets the program settle first, so that a close
    // that comes a little later is counted too.
    const auto askToClose = [&] {
        platform.windowFrame.requestClose();
        app.settle();
        return platform.windowFrame.closed;
    };
    app.placeMarker("exam").start().waitFor("Computer aktivieren");
    EXPECT_FALSE(askToClose()) << "before pairing";
    app.enter("Verknüpfungscode", backend.connectionCode).tap("Computer aktivieren");
    app.waitFor("Manuelle Prüfung");
    EXPECT_FALSE(askToClose()) << "at the exam computer's home";

    app.tap("Manuelle Prüfung").tap("Grundwissen").tap("Prüfung starten");
    givePassword();
    backend.await(kStart);
    EXPECT_FALSE(askToClose()) << "during an exam";
    app.waitForAnswers().press(Qt::Key_Escape).tap("Abbrechen").tap("Prüfung abbrechen");
    givePassword();
    app.tap("Prüfung abbrechen").waitFor("Manuelle Prüfung");

    app.tap("Einstellungen");
    givePassword();
    // The one way out leads through the password and a confirmation in the settings.
    app.tap("App verlassen").tap("App schließen");
    EXPECT_TRUE(platform.windowFrame.closed);
}

TEST_F(ExamComputerJourney, KeepsTheExamsLanguageForARetry) {
    // The path goes to the field `language_id` of the first session in the list.
    backend.set("GET v2/exam-computer/open-learning-sessions", "0/language_id", "en");
    app.startPaired();
    giveBirthday("14.05.2008");
    // `intl` gives the text in the language of the moment. The birthday has switched the program
    // to the exam's English, so the German words would not be found.
    app.tap(intl("Prüfung starten"));
    sit(backend.await(kStart), false);
    // Only the count is named, as the words before it are in the exam's language.
    app.tap("(0/2)");
    EXPECT_EQ(backend.await("POST v2/exam-computer/learning-session").json("language_id"), "en");
}

TEST_F(ExamComputerJourney, RunsAManualExamInTheChosenLanguageAndComesBackToGerman) {
    app.startPaired().tap("Manuelle Prüfung").waitFor("Vorprüfung");
    EXPECT_FALSE(app.control("Prüfung starten").enabled) << "nothing is chosen at first";
    app.tap("Auto").tap("Kroatisch").tap("Prüfung starten");
    // The password has to match exactly: neither a capital letter nor a trailing space is
    // forgiven.
    for (const QString& wrong : {"Admin", "admin "}) {
        givePassword(wrong);
        app.waitFor("Falsches Passwort");
    }
    givePassword();
    EXPECT_EQ(backend.await("POST v2/exam-computer/learning-session").json("language_id"), "hr");
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "hr");

    backend.await(kStart);
    app.waitForAnswers().press(Qt::Key_Escape).tap(intl("Abbrechen"));
    app.tap(intl("Prüfung abbrechen"));
    givePassword();
    // `intl` is evaluated before the tap, still in Croatian, while the page after it is awaited in
    // German.
    app.tap(intl("Prüfung abbrechen")).waitFor("Manuelle Prüfung");
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "de");
}

TEST_F(ExamComputerJourney, GreetsInTheExamsLanguageAndGoesBackToGerman) {
    backend.set("GET v2/exam-computer/open-learning-sessions", "0/language_id", "en");
    app.startPaired();
    giveBirthday("14.05.2008");
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "en");
    app.tap(intl("Zurück zur Auswahl")).waitFor("Manuelle Prüfung");
    EXPECT_EQ(IntlLocalizations::locale().languageCode, "de");
    // Greeting the pupil and going back must not have started the exam.
    EXPECT_TRUE(backend.received(kStart).isEmpty());
}

TEST_F(ExamComputerJourney, AsksNoBirthdayThatTheSchoolDidNotGive) {
    // The birthday is null, so a tap on the name leads straight to the greeting.
    backend.set("GET v2/exam-computer/open-learning-sessions", "0/student/birthday", QJsonValue());
    app.startPaired().tap("Lena Moser").waitFor("Hallo Lena Moser!");
    EXPECT_FALSE(app.sees("Dein Geburtsdatum"));
}

TEST_F(ExamComputerJourney, LetsTheBackendJudgeAnEmptyCode) {
    app.placeMarker("exam").start().waitFor("Computer aktivieren").tap("Computer aktivieren");
    // The empty code is sent like any other, and the message that follows comes from the backend's
    // refusal.
    EXPECT_EQ(backend.await("POST v2/exam-computer/token").query("connectionCode"), "");
    app.waitFor("Code nicht gültig");
}

TEST_F(ExamComputerJourney, AsksForTheStoredPasswordWhileItsRecordIsMissing) {
    backend.set("GET v2/exam-computer", "password_prompt_on_exit_app", false);
    // The record would say that no password is needed, but it can't be loaded. The program must
    // then ask, and checks the answer against the password it has stored.
    backend.fail("GET v2/exam-computer", 404);
    app.storeSecret("exam_password", "stored").startPaired().tap("Abmelden");
    EXPECT_EQ(platform.logOffs, 0);
    givePassword("stored");
    EXPECT_EQ(platform.logOffs, 1);
}

TEST_F(ExamComputerJourney, SaysSoWhenTheSystemRefusesToLogOff) {
    // With this setting the tap logs off at once, without a password.
    backend.set("GET v2/exam-computer", "password_prompt_on_exit_app", false);
    platform.refusesLogOff = true;
    app.startPaired().waitFor("Lena Moser").tap("Abmelden");
    app.waitFor("Abmeldung nicht möglich")
        .waitFor("Das System hat die Abmeldung abgelehnt. Der Computer bleibt angemeldet.")
        .tap("Bestätigen");
    // The refused attempt counts as well, so the second one below brings the number to 2.
    EXPECT_EQ(platform.logOffs, 1);

    platform.refusesLogOff = false;
    app.waitFor("Lena Moser").tap("Abmelden");
    EXPECT_EQ(platform.logOffs, 2);
}

TEST_F(ExamComputerJourney, StartsNoExamThatCouldNotBeAssembled) {
    backend.set("GET v2/exam-computer/open-learning-sessions", "0/exam_model_ids", QJsonArray{99});
    app.startPaired();
    giveBirthday("14.05.2008");
    app.tap("Prüfung starten").waitFor("Prüfung Zusammenstellung");
    // The exam is drawn before the backend is told of a start, so one that can't be put together
    // leaves no request behind.
    EXPECT_TRUE(backend.received(kStart).isEmpty());
}

TEST_F(ExamComputerJourney, SignsOffAndLeavesTheMode) {
    app.startPaired().tap("Einstellungen");
    givePassword();
    app.tap("Ändere den Zugangscode").tap("Abmelden").waitFor("Computer aktivieren");
    // Signing off must also close the connection on the channel, or the computer would go on
    // receiving messages.
    app.waitUntil([&] { return backend.channel(kChannel).clients().isEmpty(); });
    EXPECT_EQ(Profile::current().secrets["exam_code"], "");
    EXPECT_FALSE(app.sees("Zurück")) << "no old home screen lies beneath";

    app.tap("Prüfungsmodus verlassen").waitFor("Willkommen!");
    // With the marker gone, the next start is no longer that of an exam computer.
    EXPECT_FALSE(QFile::exists(applicationSupportPath("exam")));
}

// A stray Enter in a question that ends something keeps things as they are.
TEST_F(ExamComputerJourney, OpensTheSettingsQuestionsOnTheSafeChoice) {
    app.startPaired().tap("Einstellungen");
    givePassword();
    const struct {
        QString tile;
        QString action;
    } questions[] = {{"Ändere den Zugangscode", "Abmelden"},
                     {"Prüfungsmodus deaktivieren", "Deaktivieren"},
                     {"App verlassen", "App schließen"}};
    for (const auto& [tile, action] : questions) {
        app.tap(tile).waitFor(action);
        // Return presses whatever has the focus, so the harmless answer has to have it when the
        // question opens.
        EXPECT_EQ(app.focusedName(), "Abbrechen") << tile.toStdString();
        app.press(Qt::Key_Return).waitUntil([&] { return !app.sees("Abbrechen"); });
        EXPECT_TRUE(app.sees(tile)) << tile.toStdString();
    }
    // Deactivating closes the program only after a delay, so time has to pass before "not closed"
    // means anything.
    app.advance(2s);
    EXPECT_FALSE(platform.windowFrame.closed);
    EXPECT_TRUE(QFile::exists(applicationSupportPath("exam")));
    EXPECT_NE(Profile::current().secrets["exam_code"], "");
}

TEST_F(ExamComputerJourney, TheSettingsOpenedByEnterInThePasswordFieldTakeTheKeyboard) {
    app.startPaired().tap("Einstellungen");
    givePassword();
    app.waitFor("Prüfungsmodus deaktivieren");
    const Node* focused = app.root().focus().focused();
    ASSERT_NE(focused, nullptr) << "the keyboard has nowhere to go";
    // The two are equal only if no part of the focused control is scrolled away or cut off.
    EXPECT_EQ(focused->visibleRectInWindow(), focused->rectInWindow());
    EXPECT_TRUE(app.root().focus().showsFocus());
    // Tab goes on from there through the page.
    EXPECT_NE(app.press(Qt::Key_Tab).focusedName(), "");
}

TEST_F(ExamComputerJourney, EndsTheProgramAfterDeactivating) {
    app.startPaired().tap("Einstellungen");
    givePassword();
    // The two seconds cover the delay between the confirmation and the end of the program.
    app.tap("Prüfungsmodus deaktivieren").tap("Deaktivieren").advance(2s);
    EXPECT_TRUE(platform.windowFrame.closed);
    EXPECT_FALSE(QFile::exists(applicationSupportPath("exam")));
}

} // namespace
} // namespace quarn::test
