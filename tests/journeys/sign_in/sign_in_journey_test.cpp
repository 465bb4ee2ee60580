/*
 * Covers signing in with a ticket that is typed, pasted, scanned or preset, and by handing over
 * the session of a phone. The plain tests pin down how a ticket code is formatted and how the QR
 * content is encoded. The journeys then go through the pages: entering a code only looks up its
 * holder, and a second confirmation signs in. Meanwhile the first page keeps a channel to the
 * backend open and shows a code for the phone. Timing matters in several tests, as an Enter that
 * comes too soon must be ignored.
 */
#include "app/models/qr_code_codec.h"
#include "app/platform/qr_reader.h"
#include "app/provider/api_provider.h"
#include "app/screens/auth/ticket_code.h"
#include "app/widgets/pictures/qr_code.h"
#include "core/failure.h"
#include "tests/support/driver/field_editing.h"
#include "tests/support/driver/stage.h"
#include "tests/support/journey/journey.h"
#include "tests/support/log_capture.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

namespace quarn {
namespace {

using testing::IsEmpty;

constexpr char kSignIn[] = "POST v2/auth/auth-token";
constexpr char kChannel[] = "WS ws/auth/handoff";

TEST(TicketCode, IsFormattedAsItIsTypedAndRecognisedWhenScanned) {
    // Letters become capitals in groups of four, other characters are dropped and anything beyond
    // sixteen is cut off, such as the final "gh". A hyphen appears only once a fifth character
    // follows. From a link just the value of c is taken.
    const std::pair<QString, QString> typed[] = {
        {"demo", "DEMO"},
        {"demo-", "DEMO"},
        {"demod", "DEMO-D"},
        {" k7qm 2xwd_94ab–cdefgh", "K7QM-2XWD-94AB-CDEF"},
        {"https://quarn.example.org/dl?c=DEMO-DEMO-DEMO-DEMO&x=1", "DEMO-DEMO-DEMO-DEMO"},
    };
    for (const auto& [input, shown] : typed)
        EXPECT_EQ(TicketCode::format(input), shown);

    // A scan counts only if it holds a complete ticket, while typing accepts a partial one.
    for (const char* ticket : {"demodemodemodemo", "quarn://open/dl?c=DEMO-DEMO-DEMO-DEMO"})
        EXPECT_EQ(TicketCode::fromScan(ticket), "DEMO-DEMO-DEMO-DEMO");
    for (const char* other : {"DEMO-DEMO", "https://example.org/some/page", "/dl?c=../../user"})
        EXPECT_EQ(TicketCode::fromScan(other), std::nullopt) << other;
}

TEST(TicketCode, KeepsTheCursorInTheFieldAfterWhatWasTypedPastedOrDeleted) {
    const QString full = "DEMO-DEMO-DEMO-DEMO";
    // Six steps from the start put the cursor behind "DEMO-D", as the hyphen takes a step too.
    const QString sixth = "<home>" + QString("<right>").repeated(6);
    // Each case gives the text before, the edits and the text after, with a bar for the cursor.
    // The cursor follows the characters, not the position: x typed after "DE" gives DEXMODEMO,
    // regrouped as DEXM-ODEM-O with the cursor behind the X. Deleting a hyphen removes nothing,
    // since it would come straight back, and just moves the cursor across. A full field takes no
    // more unless something is selected.
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "demodemo", "DEMO-DEMO|"},
        {"DEMO", "<home>xy", "XY|DE-MO"},
        {"DEMO-DEMO", "<home><right><right>x", "DEX|M-ODEM-O"},
        {"DEMO", "<end>x", "DEMO-X|"},
        {"DEMO-DEMO", "<home><right><right><right><right>x", "DEMO-X|DEM-O"},
        {"DEMO-DEMO", "<home><right><right><right><right><right>x", "DEMO-X|DEM-O"},
        {"DEMO-DEMO", "<home><right><right><right><right>-", "DEMO-|DEMO"},
        {"DEMO-DEMO", "<home><right><right><right><right><right><backspace>", "DEMO|-DEMO"},
        {"DEMO-DEMO", "<home><right><right><right><right><right><right><backspace>", "DEMO-|EMO"},
        {"DEMO-DEMO", "<end><backspace><backspace>", "DEMO-DE|"},
        {"DEMO-DEMO", "<home><right><right><right><right><delete>", "DEMO-|DEMO"},
        {"DEMO-DEMO", "<home><right><right><right><right><delete><delete>", "DEMO-|EMO"},
        {"DEMO-DEMO", "<home><right><right><right><delete>", "DEM|D-EMO"},
        {"DEMO-DEMO", "<home><right><right><right><right><shift-right><delete>", "DEMO|-DEMO"},
        {"DEMO-DEMO", "<home><right><shift-right><shift-right><shift-right><shift-right>x",
         "DX|DE-MO"},
        {"DEMO-DEMO", "<select-all>k7", "K7|"},
        {"DEMO", "<home><paste:ab-cd>", "ABCD|-DEMO"},
        {"", "<paste:https://quarn.example.org/dl?c=demo-demo-demo-demo>", full + '|'},
        {full, sixth + "abcd", "DEMO-D|EMO-DEMO-DEMO"},
        {full, "<end>x", full + '|'},
        {full, "<home><paste:abcd>", '|' + full},
        {full, "<home><shift-right><shift-right>xyz", "XY|MO-DEMO-DEMO-DEMO"},
    };
    for (const auto& [before, edits, expected] : cases) {
        SCOPED_TRACE(before.toStdString() + ' ' + edits.toStdString());
        // Declared before the stage because the field keeps a pointer to it, and so destroyed
        // after it.
        TextController code(before);
        test::Stage stage(Column{TextField{.controller = &code,
                                           .label = "Ticketcode",
                                           .autofocus = true,
                                           .formatter = TicketCode::formatter()}});
        test::editFocused(stage.settle(), edits);
        EXPECT_EQ(test::focusedTextWithCursor(), expected);
        EXPECT_EQ(code.text(), QString(expected).remove('|'));
    }
}

TEST(QrCodeCodec, AddsTheRepeatingKeyToEachByte) {
    // The key's bytes are added in turn and the sums wrap at 256. "~ä~" is 7E C3 A4 7E in UTF-8.
    // Adding 7D 7B 7D 7B gives FB 3E 21 F9, which is "-z4h-Q==" in the URL-safe Base64 alphabet,
    // set between prefix and suffix.
    EXPECT_EQ((QrCodeCodec{"<", ">", "}{"}.encode("~ä~")), "<-z4h-Q==>");
    EXPECT_EQ(QrCodeCodec::identity().encode(""), "QUARN__ID");
    EXPECT_EQ(QrCodeCodec::handoff().key.size(), 60);
    // A codec without a key refuses to encode.
    EXPECT_THROW(QrCodeCodec().encode("text"), Failure);
}

class SignInJourney : public test::Journey {
protected:
    /// Until a phone could scan the hand-off code with that number from the screen.
    void waitForCode(int number) {
        const QString code = QrCodeCodec::handoff().encode(QString("handoff-code-%1").arg(number));
        app.waitUntil([&] { return test::await(readQrCode(app.screenshot())) == code; }, code);
    }
};

TEST_F(SignInJourney, TakesATicketByKeyboardAloneAndStaysSignedIn) {
    app.start().waitFor("Willkommen!").type("demodemodemodemo");
    // Changing the window to a narrow shape and back must not lose what was typed.
    app.resize(500, 700).resize(1280, 720);
    EXPECT_EQ(app.control("Ticketcode").value, "DEMO-DEMO-DEMO-DEMO");
    app.press(Qt::Key_Return).waitFor("Hallo Lena!");
    // The first Enter only looks up the ticket. Signing in takes a second one on the page that
    // names the holder.
    EXPECT_THAT(backend.received(kSignIn), IsEmpty());

    // As long as it takes to read who the ticket belongs to.
    app.advance(500ms).press(Qt::Key_Return);
    EXPECT_EQ(backend.await(kSignIn).json("ticket"), "DEMO-DEMO-DEMO-DEMO");
    app.waitUntil([&] { return app.api().student() && !app.sees("Hallo Lena!"); });
    // Once signed in, the app must also have closed the channel for the phone.
    app.waitUntil([&] { return backend.channel("ws/auth/handoff").clients().isEmpty(); });
    app.restart().waitUntil([&] { return bool(app.api().student()); });
}

TEST_F(SignInJourney, ASecondEnterDoesNotConfirmTheTicketBeforeItsHolderIsNamed) {
    app.start().waitFor("Willkommen!").type("demodemodemodemo");
    // Each Enter as soon as it comes, without waiting for the page to settle.
    app.press(Qt::Key_Return);
    // Polls directly, so that the two presses below come as early as an impatient learner's would.
    ASSERT_TRUE(test::waitUntil([&] { return app.sees("Hallo Lena!"); }));
    // Both presses fall within 350 ms of the name appearing and must have no effect. After another
    // 500 ms the same key confirms.
    app.keyDown(Qt::Key_Return).keyUp(Qt::Key_Return).advance(150ms);
    app.keyDown(Qt::Key_Return).keyUp(Qt::Key_Return).advance(200ms);
    EXPECT_TRUE(app.sees("Mit diesem Ticket fortfahren"));
    EXPECT_THAT(backend.received(kSignIn), IsEmpty());

    // Once the learner has had a moment to read the name.
    app.advance(500ms).press(Qt::Key_Return);
    EXPECT_EQ(backend.await(kSignIn).json("ticket"), "DEMO-DEMO-DEMO-DEMO");
}

TEST_F(SignInJourney, AnEnterPressedTwiceLeavesTheExpiryOfATicketToBeRead) {
    app.start().waitFor("Willkommen!").type("endeendeendeende").press(Qt::Key_Return);
    app.waitFor("Mit diesem Ticket fortfahren").advance(500ms).press(Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return app.sees("Ticket ausgelaufen"); }));
    // The page empties the field and focuses it, where a second Enter would send nothing.
    app.keyDown(Qt::Key_Return).keyUp(Qt::Key_Return).advance(100ms);
    EXPECT_FALSE(app.sees("Code ist zu kurz"));
    EXPECT_TRUE(app.sees("Ticket ausgelaufen"));

    app.advance(500ms).press(Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([&] { return app.sees("Code ist zu kurz"); }));
}

TEST_F(SignInJourney, TakesClicksAndKeysWhileItsPagesComeIn) {
    // Taps without waiting for the pages to come to rest, so a click during a transition must
    // reach its target.
    app.start().tapAtOnce("Ticketcode").type("demodemodemodemo");
    EXPECT_EQ(app.control("Ticketcode").value, "DEMO-DEMO-DEMO-DEMO");
    app.tapAtOnce("Anmelden").tapAtOnce("Mit diesem Ticket fortfahren");
    EXPECT_EQ(backend.await(kSignIn).json("ticket"), "DEMO-DEMO-DEMO-DEMO");
}

TEST_F(SignInJourney, AsksForTheTicketAsItWasTypedWhereverTheCursorStood) {
    app.start().waitFor("Willkommen!").type("demo").press(Qt::Key_Home).type("xy");
    EXPECT_EQ(app.control("Ticketcode").value, "XYDE-MO");

    app.enter("Ticketcode", "demodemodemodemo").press(Qt::Key_Home);
    for (int step = 0; step < 6; ++step)
        app.press(Qt::Key_Right);
    // The field is full and the cursor stands in its middle, so these letters must neither push
    // others out nor change the ticket that is asked for.
    app.type("abcd").press(Qt::Key_Return);
    EXPECT_EQ(backend.await("GET v2/auth/ticket/{code}").path,
              "v2/auth/ticket/DEMO-DEMO-DEMO-DEMO");
}

TEST_F(SignInJourney, SaysWhyACodeIsRefused) {
    app.start().enter("Ticketcode", "DEMO").tap("Anmelden").waitFor("Code ist zu kurz");
    // A short code is refused by the page itself, without asking the backend.
    EXPECT_THAT(backend.received("GET v2/auth/*"), IsEmpty());
    app.press(Qt::Key_Escape);

    app.enter("Ticketcode", "AAAA-AAAA-AAAA-AAAA").tap("Anmelden");
    app.waitFor("Ticket nicht gefunden").tap("Weiter");

    // A used ticket still names its holder, so its refusal comes only after the confirmation.
    app.enter("Ticketcode", backend.usedTicket).tap("Anmelden").tap("Mit diesem Ticket fortfahren");
    app.waitFor("Ticket bereits aktiviert")
        .waitFor("Dieses Ticket ist bereits an ein Konto gebunden. Kontaktiere deine Fahrschule um "
                 "sicherzustellen, dass du den richtigen Code erhalten hast.")
        .tap("Weiter");
    app.tap("Das ist nicht mein Name").tap("Anderes Ticket eingeben").waitFor("Willkommen!");
    EXPECT_FALSE(test::Profile::current().secrets.contains("auth_token"));
}

TEST_F(SignInJourney, TakesOverTheSessionOfThePhone) {
    app.start();
    waitForCode(1);
    backend.control("handoff/scan");
    app.waitFor("Schau auf dein Handy");
    // Cancelling on the phone brings back the same code over the same connection. Cancelling in
    // the app below opens a second connection with a new code.
    backend.control("handoff/cancel");
    waitForCode(1);

    backend.control("handoff/scan");
    app.tap("Abbrechen");
    waitForCode(2);
    EXPECT_EQ(backend.received(kChannel).size(), 2);

    backend.control("handoff/confirm");
    app.waitUntil([&] { return bool(app.api().student()); });
    EXPECT_EQ(test::Profile::current().secrets["auth_token"], backend.token());
}

TEST_F(SignInJourney, KeepsItsCodeWhenAGreetingHoldsNoToken) {
    app.start();
    waitForCode(1);
    const QString shown = QrCodeCodec::handoff().encode("handoff-code-1");
    // What a greeting of another release, or of something that is not the backend, would hold.
    const QJsonObject strangers[] = {
        {{"type", "hello"}, {"payload", QJsonObject{{"code", "handoff-code-9"}}}},
        {{"type", "hello"}, {"payload", QJsonObject{}}},
        {{"type", "hello"}, {"payload", QJsonValue::Null}},
    };
    for (const QJsonObject& frame : strangers) {
        // A fresh log for each frame, or the line about an earlier one would end the wait at once.
        // The line proves that the frame has arrived, so the unchanged code afterwards means it
        // was ignored.
        test::LogCapture log;
        backend.channel("ws/auth/handoff").broadcast(frame);
        app.waitUntil(
            [&] { return log.text().find("Ignored a hand-off frame") != std::string::npos; });
        EXPECT_EQ(test::await(readQrCode(app.screenshot())), shown)
            << frame["payload"].toVariant().toString().toStdString();
    }
}

TEST_F(SignInJourney, SaysSoWhenTheFirstGreetingHoldsNoTokenAndTriesAgainOnRequest) {
    // The first two greetings hold no token and the third does, hence three connections at the
    // end.
    backend.control("handoff/tokenless", {{"times", 2}});
    const QString refused = "Der QR-Code konnte nicht erstellt werden.";
    app.start().waitFor(refused);
    // The same message is expected twice. Waiting for the second connection first keeps the old
    // one from passing for the new.
    app.tap("Erneut versuchen")
        .waitUntil([&] { return backend.received(kChannel).size() == 2; }, "a second connection");
    app.waitFor(refused);

    app.tap("Erneut versuchen");
    waitForCode(1);
    EXPECT_FALSE(app.sees(refused));
    EXPECT_EQ(backend.received(kChannel).size(), 3);
    backend.control("handoff/confirm");
    app.waitUntil([&] { return bool(app.api().student()); });
}

TEST_F(SignInJourney, TakesAPastedTicket) {
    app.start().waitFor("Willkommen!");
    // Blanks and the line break go, and the hyphens are put in, just as when typing.
    QGuiApplication::clipboard()->setText(" k7qm 2xwd 94ab cdef\n");
    app.press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(app.control("Ticketcode").value, "K7QM-2XWD-94AB-CDEF");
}

TEST_F(SignInJourney, ReadsATicketFromTheCameraAndTheSettings) {
    // A ticket in the settings fills the field at the start.
    app.settings["DEBUG_LICENSE"] = "used-used-used-used";
    app.start().waitFor("Willkommen!");
    EXPECT_EQ(app.control("Ticketcode").value, "USED-USED-USED-USED");

    app.tap("Code scannen");
    // An unsuitable code is reported but leaves the camera running for the next one. After a valid
    // ticket no feed may still be open.
    showToCamera("https://example.org/some/page", "Ungültiger Code");
    showToCamera("https://quarn.example.org/dl?c=DEMO-DEMO-DEMO-DEMO", "Hallo Lena!");
    EXPECT_EQ(platform.camera.runningFeeds, 0);
    app.tap("Mit diesem Ticket fortfahren");
    EXPECT_EQ(backend.await(kSignIn).json("ticket"), "DEMO-DEMO-DEMO-DEMO");
}

TEST_F(SignInJourney, ExplainsWhereTicketsComeFrom) {
    app.start().tap("Woher bekomme ich ein Ticket?").tap("Ich habe meinen Code verloren");
    app.waitFor("Du kannst zu deiner Fahrschule gehen, sagen dass du deinen Code verloren hast. "
                "Daraufhin bekommst du diesen erneut ausgedruckt und kannst weiterlernen. Alles "
                "kein Problem, kommt vor.");
    app.press(Qt::Key_Escape).tap("Ich benötige Hilfe").waitFor("Ticket verloren oder abgelaufen");
    app.press(Qt::Key_Escape).waitUntilGone("Suchen");
}

} // namespace
} // namespace quarn
