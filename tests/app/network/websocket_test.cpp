#include "tests/support/backend/backend_test.h"
#include "tests/support/log_capture.h"

namespace quarn::test {
namespace {

using namespace testing;

constexpr char kHandoff[] = "ws/auth/handoff";
constexpr char kExam[] = "ws/exam-computer";

class WebsocketTest : public BackendTest {
protected:
    // The offline queue's first run is out of the way, so the only timer left is the channel's.
    WebsocketTest() { clock.advance(10s); }

    // A test that is given only a path can start either channel. Any path other than kHandoff
    // selects the exam computer, the one that needs a token.
    WebsocketChannel& enable(const QString& path) {
        const QString base = backend->baseUrls().webSocketBase();
        if (path == kHandoff) {
            backend->handoffSocket().enable(base);
            return backend->handoffSocket();
        }
        backend->examComputerSocket().enable(base, server.examComputerToken());
        return backend->examComputerSocket();
    }

    /// Waits for the connection to fail, lets the pause pass, and gives its length.
    Milliseconds sitOutPause(const WebsocketChannel& channel) {
        // The pause can be read only once the failure has reached the channel. Before that the
        // clock may hold no timer, and value_or would give 0 ms.
        EXPECT_TRUE(waitUntil([&] { return channel.isWaitingToReconnect(); }));
        const Milliseconds pause = clock.untilNextTimer().value_or(0ms);
        clock.advance(pause);
        return pause;
    }

    void awaitFrames(const QString& path, qsizetype count) {
        // The count is a running total for the path: the first connection's greeting makes it 1
        // and the next connection's makes it 2. The comparison is for equality, so one frame too
        // many fails as well.
        ASSERT_TRUE(waitUntil([&] { return std::ssize(server.received("WS " + path)) == count; }));
    }
};

class ReconnectTest : public WebsocketTest, public WithParamInterface<const char*> {};

TEST_P(ReconnectTest, BacksOffAndStartsOverAfterAConnectionThatHeld) {
    server.goOffline();
    const WebsocketChannel& channel = enable(GetParam());
    for (const auto expected : {1s, 3s, 5s, 10s, 20s, 30s})
        EXPECT_EQ(sitOutPause(channel), expected);

    // The advance that ended the sixth pause has started a seventh attempt. It must have failed
    // before the server heals, or it could succeed and there would be no second pause of 30 s to
    // show that the steps stop growing.
    ASSERT_TRUE(waitUntil([&] { return channel.isWaitingToReconnect(); }));
    server.heal();
    EXPECT_EQ(sitOutPause(channel), 30s);
    awaitFrames(GetParam(), 1);

    // This connection holds for a minute before the server cuts it, so the next pause is back at 1
    // s instead of 30 s.
    clock.advance(1min);
    server.channel(GetParam()).disconnectClients();
    EXPECT_EQ(sitOutPause(channel), 1s);
    awaitFrames(GetParam(), 2);
}

TEST_P(ReconnectTest, KeepsOneConnectionAndNoneOnceDisabled) {
    enable(GetParam());
    WebsocketChannel& channel = enable(GetParam());
    awaitFrames(GetParam(), 1);
    EXPECT_THAT(server.channel(GetParam()).clients(), SizeIs(1));

    channel.disable();
    EXPECT_TRUE(waitUntil([&] { return server.channel(GetParam()).clients().isEmpty(); }));
    // A timer left here would open the connection again after disable().
    EXPECT_EQ(clock.untilNextTimer(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Channels, ReconnectTest, Values(kHandoff, kExam));

// The server is online here and turns down the token, which the channel treats like any failed
// connection: it tries again after the same growing pauses.
TEST_F(WebsocketTest, BacksOffFromABackendThatRefusesTheToken) {
    backend->examComputerSocket().enable(backend->baseUrls().webSocketBase(), "revoked");
    for (const auto expected : {1s, 3s, 5s})
        EXPECT_EQ(sitOutPause(backend->examComputerSocket()), expected);
}

TEST_F(WebsocketTest, HandoffGreetsAndPassesOnEveryReadableFrame) {
    const QObject listener;
    QStringList heard;
    backend->handoffSocket().messageStream().listen(
        &listener, [&](const WebsocketMessage& message) {
            // Type and payload are joined without a separator, and a frame without a payload is
            // heard with an empty object, as in bare{}.
            heard.append(message.type + JsonValue(message.payload).encode());
        });
    enable(kHandoff);
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 1; }));
    // The first four are dropped: broken JSON, an array, a type that is no string and a payload
    // that is no object. The fifth comes after them on the same connection, so hearing it shows
    // that they neither ended the connection nor reached the listener.
    for (const char* frame :
         {"{", "[]", R"({"type":1})", R"({"type":"x","payload":2})", R"({"type":"bare"})"})
        server.channel(kHandoff).broadcastText(frame);
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    backend->handoffSocket().reconnect();
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 3; }));

    EXPECT_THAT(heard, ElementsAre(R"(hello{"token":"handoff-code-1"})", "bare{}",
                                   R"(hello{"token":"handoff-code-2"})"));
    EXPECT_EQ(server.await(QString("WS ") + kHandoff).body,
              R"({"type":"hello","payload":{"device":"Desktop","app_version":")" +
                  clientVersion().toUtf8() + R"("}})");
}

TEST_F(WebsocketTest, HangsUpOnAFrameBeyondItsBoundAndComesBack) {
    const QObject listener;
    QStringList heard;
    backend->handoffSocket().messageStream().listen(
        &listener, [&](const WebsocketMessage& message) { heard.append(message.type); });
    enable(kHandoff);
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 1; }));

    LogCapture log;
    // 1 << 20 is 1048576, so the padding alone fills the bound and the JSON around it takes the
    // frame over.
    const QString padding(1 << 20, 'x');
    server.channel(kHandoff).broadcastText(R"({"type":"huge","payload":{"x":")" + padding +
                                           R"("}})");
    EXPECT_EQ(sitOutPause(backend->handoffSocket()), 1s);
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre("hello", "hello"));
    EXPECT_THAT(log.text(), HasSubstr("a message over 1048576 bytes on /ws/auth/handoff"));
}

TEST_F(WebsocketTest, ExamComputerAuthenticatesAnswersPingsAndReportsRefreshes) {
    const QObject listener;
    int refreshes = 0;
    backend->examComputerSocket().refreshStream().listen(&listener, [&] { ++refreshes; });
    enable(kExam);
    awaitFrames(kExam, 1);
    // The ping goes last on purpose: once its pong has arrived as the second frame, the two frames
    // before it have been handled, and the count of refreshes needs no wait of its own.
    for (const char* type : {"refresh-learning-sessions", "unknown", "ping"})
        server.channel(kExam).broadcast(stand_in::backendFrame(type));
    awaitFrames(kExam, 2);

    const auto frames = server.received(QString("WS ") + kExam);
    EXPECT_EQ(frames.at(0).json("payload/token"), server.examComputerToken());
    EXPECT_EQ(frames.at(1).json("type"), "pong");
    EXPECT_EQ(refreshes, 1);
}

} // namespace
} // namespace quarn::test
