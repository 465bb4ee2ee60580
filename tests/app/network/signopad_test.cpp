#include "core/files.h"
#include "core/paths.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/log_capture.h"

#include <QImage>

namespace quarn::test {
namespace {

using namespace testing;

class SignopadTest : public BackendTest {
protected:
    SignopadTest() {
        settings.signopad = {.url = QUrl(server.server().listenWithTls().replace("https", "wss")),
                             .certificateFile = applicationSupportPath("pad.pem")};
        // EXPECT is needed here because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(
            writeFileAtomically(settings.signopad.certificateFile, stand_in::certificatePem()));
        restart();
    }

    Signopad& pad() { return backend->signopad(); }

    void startSigning() {
        pad().connect();
        pad().openPad();
        pad().startSignature("Unterschrift von Lena");
        awaitCommand("SIGNATURE_START");
        // Points are converted with the pad's geometry, so no test may send any before it has
        // arrived.
        ASSERT_TRUE(waitUntil([&] { return pad().geometry().xResolution.has_value(); }));
    }

    void sendEvent(const QString& command, QJsonObject event = {}) {
        event["TOKEN_TYPE"] = "TOKEN_TYPE_SEND";
        event["TOKEN_CMD"] = "TOKEN_CMD_SIGNATURE_" + command;
        server.channel("").broadcast(event);
    }

    QStringList commands() const {
        QStringList names;
        // TOKEN_CMD_SIGNATURE_START becomes SIGNATURE_START, which is the form that the tests
        // compare.
        for (const auto& frame : server.received("WS *"))
            names.append(frame.json("TOKEN_CMD").toString().remove("TOKEN_CMD_"));
        return names;
    }

    void awaitCommand(const QString& name) {
        // Looks only at the last command, so an earlier one of the same name does not end the wait
        // when a second signature begins. A command that another has already followed would be
        // missed.
        ASSERT_TRUE(waitUntil([&] { return commands().endsWith(name); })) << qPrintable(name);
    }
};

TEST_F(SignopadTest, HoldsCommandsBackUntilTheHandshakeIsDone) {
    server.control("pad/plug");
    pad().connect();
    // The client counts as connected as soon as connect() is called, before the handshake. The
    // search below is therefore issued too early to be sent at once and must not get lost.
    EXPECT_TRUE(pad().isConnected());
    pad().searchForPads();

    EXPECT_TRUE(waitUntil([&] { return pad().padsFound(); }));
    EXPECT_EQ(server.await("WS *").json("TOKEN_PARAM_PAD_SUBSET"), "HID");
}

TEST_F(SignopadTest, TrustsNoOtherCertificateAndDoesNotReconnect) {
    settings.signopad.certificateFile.clear();
    restart();
    const LogCapture log;
    pad().connect();
    pad().searchForPads();

    ASSERT_TRUE(waitUntil([&] { return !pad().isConnected(); }));
    // A minute on the test's clock would set off a delayed attempt to reconnect, if one had been
    // planned.
    clock.advance(1min);
    EXPECT_FALSE(pad().isConnected());
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_THAT(log.text(), HasSubstr("WebSocket connection failed!"));
}

TEST_F(SignopadTest, CollectsPointsGivenAsNumbersOrTextsUntilARetry) {
    server.control("pad/plug");
    startSigning();
    for (const QJsonObject& point :
         {QJsonObject{{"x", 10}, {"y", 200}}, QJsonObject{{"x", "nan"}, {"y", 1}},
          QJsonObject{{"x", "11.5"}, {"y", "201"}}})
        sendEvent("POINT", {{"TOKEN_PARAM_POINT", point}});

    // Three points are sent but only two can count, since "nan" is no coordinate. It comes between
    // the good ones, so it has been dealt with once the second good one is there.
    ASSERT_TRUE(waitUntil([&] { return pad().paintedPoints().size() >= 2; }));
    // The dialog fills the lower 120 of 160 rows, so it begins at 128 of 512 sensor units.
    EXPECT_THAT(pad().paintedPoints(), ElementsAre(QPointF(10, 72), QPointF(11.5, 73)));
    sendEvent("RETRY");
    awaitCommand("SIGNATURE_RETRY");
    EXPECT_THAT(pad().paintedPoints(), IsEmpty());
}

TEST_F(SignopadTest, FetchesThePictureBeforeItClosesAndLogsNoSignature) {
    const LogCapture log;
    server.control("pad/plug");
    startSigning();
    server.control("pad/sign");
    sendEvent("CONFIRM");
    awaitCommand("SIGNATURE_CONFIRM");
    // The signature has been confirmed by now, so this cancel sends no SIGNATURE_CANCEL and the
    // picture is still fetched before the pad is closed.
    pad().cancelSignature();
    clock.advance(100ms);
    awaitCommand("CLOSE_PAD");
    clock.advance(100ms);

    EXPECT_FALSE(pad().isConnected());
    EXPECT_FALSE(QImage::fromData(pad().signatureImage().value()).isNull());
    EXPECT_THAT(commands(), ElementsAre("OPEN_PAD", "SIGNATURE_START", "SIGNATURE_CONFIRM",
                                        "SIGNATURE_IMAGE", "CLOSE_PAD"));
    EXPECT_THAT(log.text(), HasSubstr("TOKEN_CMD_SIGNATURE_IMAGE"));
    // The log may name commands but not their parameters, which hold the signer's name and the
    // picture.
    EXPECT_THAT(log.text(), Not(AnyOf(HasSubstr("TOKEN_PARAM"), HasSubstr("Lena"))));
}

TEST_F(SignopadTest, WaitsForThePictureOnlySoLong) {
    server.control("pad/plug");
    startSigning();
    // The server now swallows every frame, so the confirm below never gets a reply.
    server.channel("").onFrame = [](auto&&...) {};
    pad().confirmSignature();

    clock.advance(5s);
    EXPECT_TRUE(pad().isConnected());
    // The client still waits at 5 s and has given up at 5.2 s, so the limit lies between the two.
    clock.advance(200ms);
    EXPECT_FALSE(pad().isConnected());
    EXPECT_EQ(pad().signatureImage(), std::nullopt);
}

TEST_F(SignopadTest, LetsTheNextSignerBeginRightAfterACancel) {
    server.control("pad/plug");
    startSigning();
    pad().cancelSignature();
    awaitCommand("CLOSE_PAD");
    startSigning();
    // Gives anything the cancelled session left on the clock time to run, which must not close the
    // new connection.
    clock.advance(1s);

    EXPECT_TRUE(pad().isConnected());
    EXPECT_THAT(commands(), ElementsAre("OPEN_PAD", "SIGNATURE_START", "SIGNATURE_CANCEL",
                                        "CLOSE_PAD", "OPEN_PAD", "SIGNATURE_START"));
}

TEST_F(SignopadTest, NeverGivesTheNextSignerAPictureThatWasStillOnItsWay) {
    server.control("pad/plug");
    startSigning();
    server.control("pad/sign");
    pad().confirmSignature();
    awaitCommand("SIGNATURE_CONFIRM");
    pad().cancelSignature();
    startSigning();
    clock.advance(100ms);
    // Waiting for this command to reach the server leaves time for the first signer's picture to
    // come in, so the check below is not made too early.
    pad().retrySignature();
    awaitCommand("SIGNATURE_RETRY");

    EXPECT_EQ(pad().signatureImage(), std::nullopt);
    EXPECT_THAT(commands(),
                ElementsAre("OPEN_PAD", "SIGNATURE_START", "SIGNATURE_CONFIRM", "CLOSE_PAD",
                            "OPEN_PAD", "SIGNATURE_START", "SIGNATURE_RETRY"));
}

TEST_F(SignopadTest, NoticesAnUnpluggedPadAndThenTakesNoSignatureFromIt) {
    const struct {
        const char* after;
        // std::function gives the three lambdas, each of a type of its own, one common type for
        // the array.
        std::function<void()> act;
    } cases[] = {
        {"a while without a word", [&] { clock.advance(2s); }},
        {"a confirm on the pad", [&] { sendEvent("CONFIRM"); }},
        {"a retry", [&] { pad().retrySignature(); }},
    };
    for (const auto& unplugged : cases) {
        SCOPED_TRACE(unplugged.after);
        server.control("pad/plug");
        startSigning();
        server.control("pad/sign");
        // Something has to be drawn before the pad is unplugged, otherwise the missing picture
        // below would prove nothing.
        ASSERT_TRUE(waitUntil([&] { return !pad().paintedPoints().isEmpty(); }));
        server.control("pad/plug", {{"attached", false}});
        clock.advance(1s);
        EXPECT_FALSE(pad().padLost()) << "nothing has asked for the pad yet";

        unplugged.act();
        ASSERT_TRUE(waitUntil([&] { return pad().padLost(); }));
        clock.advance(1s);
        EXPECT_FALSE(pad().isConnected());
        EXPECT_EQ(pad().signatureImage(), std::nullopt);
        // commands() lists everything the server has received, so without this the rounds would
        // run into one another.
        server.forgetRequests();
    }
    server.control("pad/plug");
    startSigning();
    EXPECT_FALSE(pad().padLost()) << "a new connection begins afresh";
}

} // namespace
} // namespace quarn::test
