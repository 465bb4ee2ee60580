#include "core/manual_clock.h"
#include "tests/support/stand_in/stand_in.h"
#include "tests/support/waiting.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>

#include <gmock/gmock.h>

namespace quarn::stand_in {
namespace {

using testing::SizeIs;

class StandInServer : public testing::Test {
protected:
    QNetworkRequest requestFor(const QString& path) {
        // The paths in the tests have no leading slash, so baseUrl must end in one.
        QNetworkRequest request(baseUrl + path);
        request.setRawHeader("Authorization", ("AuthToken " + token).toUtf8());
        // The id stays the same until a test changes it, so a second postEvent() is a repeat of
        // the first and not a new event.
        request.setRawHeader("X-Request-ID", requestId);
        request.setSslConfiguration(trust);
        return request;
    }

    /// The status, or 0 when no answer came.
    static int statusOf(QNetworkReply* reply) {
        EXPECT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        // Without an HTTP answer the attribute is an invalid QVariant, which toInt() turns into 0.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    int get(const QString& path) { return statusOf(network.get(requestFor(path))); }

    int postEvent() {
        return statusOf(network.sendCustomRequest(requestFor("v2/student/event-log-entry"), "POST",
                                                  R"({"type": "seen"})"));
    }

    void trustStandIn() {
        // This replaces the list of authorities in trust. Requests and sockets take a copy of
        // trust when they are set up, so those made earlier are not affected.
        trust.setCaCertificates(QSslCertificate::fromPath(test::StandIn::certificateFile()));
    }

    void open(const QString& url) {
        // Connected before the socket opens, so that a frame sent right after the handshake is not
        // missed.
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { frames.append(parseJson(text.toUtf8())); });
        socket.setSslConfiguration(trust);
        socket.open(QUrl(url));
        ASSERT_TRUE(
            test::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    // Takes the oldest frame that has not been read. After a wait in vain it gives a null value,
    // in which each lookup is undefined, so the caller's comparison fails without a crash.
    QJsonValue nextFrame() {
        return test::waitUntil([&] { return !frames.isEmpty(); }) ? frames.takeFirst()
                                                                  : QJsonValue();
    }

    ManualClock clock;
    test::StandIn backend;
    // This and the token are read from backend, which must therefore be declared above them.
    QString baseUrl = backend.url();
    QString token = backend.token();
    QByteArray requestId = "first";
    QSslConfiguration trust;
    QNetworkAccessManager network;
    // Declared before the socket, and so destroyed after it, because the socket's handler appends
    // to this list.
    QList<QJsonValue> frames;
    QWebSocket socket;
};

TEST_F(StandInServer, AdmitsOnlyTheRightPeople) {
    const std::tuple<QString, const char*, int> cases[] = {
        {backend.token(), "v2/student", 200},
        {backend.token(), "employee/colleagues", 403},
        {backend.token(), "v2/exam-computer", 401},
        {backend.token(account::staff), "employee/colleagues", 200},
        {backend.token(account::expired), "v2/student", 410},
        {"forged", "v2/student", 401},
        {"", "app/settings", 200},
        {"", "nowhere", 404},
    };
    for (const auto& [given, path, status] : cases) {
        token = given;
        EXPECT_EQ(get(path), status) << path;
    }
    // The last case left the token empty. A valid one has to be put back, or the 401 below would
    // say nothing about the revocation.
    token = backend.token();
    backend.control("revoke-tokens");
    EXPECT_EQ(get("v2/student"), 401);
}

TEST_F(StandInServer, KeepsAnEncodedSlashInsideItsSegment) {
    get("v2/auth/ticket/a%2Fb%20c?q=x%26y%2B");
    const Request request = backend.await("GET v2/auth/ticket/{code}");
    // The path must be split before it is decoded: a%2Fb%20c is one segment and then becomes "a/b
    // c". Decoded first, it would make two segments, which the single {code} does not match. In
    // the query, %26 must likewise not end the value of q.
    EXPECT_EQ(request.parameter("code"), "a/b c");
    EXPECT_EQ(request.query("q"), "x&y+");
}

TEST_F(StandInServer, AppliesARequestIdOnceEvenWhenItsReplyWasLost) {
    backend.loseReply("POST *");
    EXPECT_EQ(postEvent(), 0);
    // The event was applied although the client saw status 0. The repeat with the id "first" gets
    // its 200 while the count stays at 1; only the new id raises it to 2.
    EXPECT_THAT(backend.applied("POST *"), SizeIs(1));
    backend.heal();
    EXPECT_EQ(postEvent(), 200);
    EXPECT_THAT(backend.applied("POST *"), SizeIs(1));
    requestId = "second";
    EXPECT_EQ(postEvent(), 200);
    EXPECT_THAT(backend.applied("POST *"), SizeIs(2));
}

TEST_F(StandInServer, AppliesARefusedRequestIdWhenItComesAgain) {
    backend.fail("POST *", 503, 1);
    EXPECT_EQ(postEvent(), 503);
    backend.drop("POST *");
    EXPECT_EQ(postEvent(), 0);
    backend.heal();
    // Neither the 503 nor the dropped request counts as applied, and neither uses up the id, so
    // the third sending with the same id is the one that takes effect.
    EXPECT_THAT(backend.applied("POST *"), SizeIs(0));
    EXPECT_EQ(postEvent(), 200);
    EXPECT_THAT(backend.applied("POST *"), SizeIs(1));
}

TEST_F(StandInServer, StopsARequestWithEachKindOfFault) {
    // Both faults match the same request and act in turn: the 503 is spent after one request, then
    // the drop takes over.
    backend.fail("POST *", 503, 1);
    backend.drop("POST *");
    EXPECT_EQ(postEvent(), 503);
    EXPECT_EQ(postEvent(), 0);
    backend.heal();
    EXPECT_EQ(get("user"), 200);
    backend.goOffline();
    EXPECT_EQ(postEvent(), 0);
    EXPECT_THAT(backend.applied("POST *"), SizeIs(0));
    backend.heal();
    EXPECT_EQ(postEvent(), 200);
}

TEST_F(StandInServer, AnswersWithTheBodyThatAControlRequestGives) {
    // The first fault names no status and so answers with 200. Its empty object must still be sent
    // as a body, "{}", and not be taken for a missing one.
    backend.control("faults", {{"request", "GET user"}, {"body", QJsonObject()}, {"times", 1}});
    backend.control("faults",
                    {{"request", "GET user"}, {"body", 7}, {"status", 418}, {"times", 1}});
    QNetworkReply* empty = network.get(requestFor("user"));
    EXPECT_EQ(statusOf(empty), 200);
    EXPECT_EQ(empty->readAll(), "{}");
    QNetworkReply* teapot = network.get(requestFor("user"));
    EXPECT_EQ(statusOf(teapot), 418);
    EXPECT_EQ(teapot->readAll(), "7");
    // An answer given by a fault does not count as applied. Both faults were good for one request,
    // so the next one is served normally.
    EXPECT_THAT(backend.applied("GET user"), SizeIs(0));
    EXPECT_EQ(get("user"), 200);
    EXPECT_THAT(backend.applied("GET user"), SizeIs(1));
}

TEST_F(StandInServer, DelaysAnAnswerOnTheClock) {
    backend.inject("GET user", {.delay = 20s});
    QNetworkReply* reply = network.get(requestFor("user"));
    // The request must have arrived before the clock moves; otherwise the 20 seconds would pass
    // before the delay begins, and the answer would stay held.
    backend.await("GET user");
    // This round trip shows that other requests are not held up, and gives an answer that ignored
    // the delay time to arrive before the check below.
    EXPECT_EQ(get("app/settings"), 200);
    EXPECT_FALSE(reply->isFinished());
    clock.advance(20s);
    EXPECT_EQ(statusOf(reply), 200);
}

TEST_F(StandInServer, TricklesAnAnswerOutAByteAtATimeOnTheClock) {
    // Fetched before the fault is set, so that the body to compare with comes at once.
    const QByteArray body = backend.ask("GET user").body;
    backend.inject("GET user", {.trickle = 5s});
    QNetworkReply* reply = network.get(requestFor("user"));
    backend.await("GET user");
    // Each byte takes five seconds, the first one too. A body of 10 bytes would have 9 of them out
    // after 45 seconds and the last after 50.
    clock.advance(5s * (body.size() - 1));
    ASSERT_TRUE(test::waitUntil([&] { return reply->bytesAvailable() == body.size() - 1; }));
    EXPECT_FALSE(reply->isFinished());
    EXPECT_EQ(backend.server().heldAnswers(), 1);

    clock.advance(5s);
    EXPECT_EQ(statusOf(reply), 200);
    EXPECT_EQ(reply->readAll(), body);
    EXPECT_EQ(backend.server().heldAnswers(), 0);
}

TEST_F(StandInServer, SplitsAMultipartFormAndServesItsPicture) {
    const QByteArray picture = backend.ask("GET pictures/portrait.png").body;
    QHttpPart part;
    // The file name stands before the field name on purpose of the check: "filename" ends in
    // "name", so a plain search for name= would find a.png first.
    part.setRawHeader("Content-Disposition", R"(form-data; filename="a.png"; name="file")");
    part.setBody(picture);
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    form.append(part);
    QNetworkReply* reply = network.post(requestFor("user/image"), &form);
    ASSERT_EQ(statusOf(reply), 200);

    const FormPart received = backend.await("POST user/image").part("file");
    EXPECT_EQ(received.fileName, "a.png");
    EXPECT_EQ(received.content, picture);
    // The path in the answer is a full address. Without the base it can go through get(), which
    // puts the base in front again.
    EXPECT_EQ(get(parseJson(reply->readAll())["cdn_path"].toString().remove(baseUrl)), 200);
}

TEST_F(StandInServer, SpeaksTlsWithACertificateThatMustBeTrustedFirst) {
    baseUrl = backend.tlsUrl();
    EXPECT_EQ(get("user"), 0);
    trustStandIn();
    // Makes the second request open a new connection, whose handshake uses the changed trust.
    network.clearConnectionCache();
    EXPECT_EQ(get("user"), 200);
    EXPECT_TRUE(backend.await("GET user").overTls);
}

TEST_F(StandInServer, HandsASignInOver) {
    // replace() changes baseUrl itself, from http to ws, so get() and postEvent() cannot be used
    // after it in this test.
    open(baseUrl.replace("http", "ws") + "ws/auth/handoff");
    Channel::send(socket, backendFrame("hello", {{"device", "Desktop"}}));
    EXPECT_EQ(nextFrame()["type"], "hello");
    EXPECT_EQ(backend.await("WS ws/auth/handoff").json("payload/device"), "Desktop");
    backend.control("handoff/confirm");
    EXPECT_EQ(nextFrame()["payload"]["auth_token"], backend.token());
}

TEST_F(StandInServer, TellsAPairedComputerOfANewExam) {
    open(baseUrl.replace("http", "ws") + "ws/exam-computer");
    Channel::send(socket, backendFrame("authenticate", {{"token", backend.examComputerToken()}}));
    backend.await("WS ws/exam-computer");
    backend.control("exam-computer/schedule");
    EXPECT_EQ(nextFrame()["type"], "refresh-learning-sessions");
    EXPECT_EQ(
        backend.ask("GET v2/exam-computer/open-learning-sessions").json("1/student/firstname"),
        "Jonas");
}

TEST_F(StandInServer, FindsASignaturePadOnlyOnceItIsPluggedIn) {
    // Must come before open(), which copies trust into the socket.
    trustStandIn();
    open(backend.padUrl());
    const auto findsPad = [&] {
        Channel::send(socket, {{"TOKEN_CMD", "TOKEN_CMD_SEARCH_FOR_PADS"}});
        return nextFrame()["TOKEN_PARAM_CONNECTED_PADS"].isArray();
    };
    EXPECT_FALSE(findsPad());
    backend.control("pad/plug");
    EXPECT_TRUE(findsPad());
}

} // namespace
} // namespace quarn::stand_in
