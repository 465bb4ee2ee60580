#include "app/models/records/sign_in.h"
#include "app/network/api_parser.h"
#include "app/network/multipart_body.h"
#include "core/failure.h"
#include "core/version.h"
#include "intl_extractor/intl_localizations.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;
using Kind = HttpFailure::Kind;
using HttpClientTest = BackendTest;

Response redirectTo(const QString& address, int status = 302) {
    Response response({}, status);
    response.headers["Location"] = address.toUtf8();
    return response;
}

TEST_F(HttpClientTest, SaysWhoAsksWithWhichProgramAndInWhichLanguage) {
    signIn();
    IntlLocalizations::setLocale("sl");
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));

    const auto write = server.await("POST v2/student/question/answers");
    EXPECT_EQ(write.header("Authorization"), "AuthToken " + backend->session().token());
    EXPECT_EQ(write.header("accept-language"), "sl");
    EXPECT_EQ(write.header("Content-Type"), "application/json");
    EXPECT_EQ(write.header("X-Client-Version"),
              QString("app %1 %2 windows").arg(applicationVersion()).arg(buildNumber()));
    EXPECT_NE(write.header("X-Request-ID"), "");
    // Empty on a first send; replays from the offline queue count here from 1.
    EXPECT_EQ(write.header("X-Request-Retry"), "");
    // Reads carry no request ID. It lets the backend recognise a write that comes twice.
    EXPECT_EQ(server.await("GET v2/student").header("X-Request-ID"), "");
}

TEST_F(HttpClientTest, UsesTheCloudTokenOnlyWithoutOneOfItsOwn) {
    const QString cloudToken = server.server().accounts().cloudToken(stand_in::account::learner);
    backend->session().setBearerToken([=] { return readyTask(cloudToken); });
    await(api->getV2Student());
    signIn();

    // Nothing here reads the student a second time by hand: signing in does so, which is the
    // request at index 1.
    const auto requests = server.received("GET v2/student");
    EXPECT_EQ(requests.at(0).header("Authorization"), "Bearer " + cloudToken);
    EXPECT_TRUE(requests.at(1).header("Authorization").startsWith("AuthToken "));
}

TEST_F(HttpClientTest, TreatsACloudTokenThatCannotBeRenewedAsAnOutage) {
    bool renewable = true;
    backend->session().setBearerToken([&]() -> Task<QString> {
        if (!renewable)
            throw Failure("offline");
        co_return server.server().accounts().cloudToken(stand_in::account::learner);
    });
    await(api->getV2Student());

    // From here no token can be had, so neither request may leave: the read still completes for
    // its caller and the write goes to the queue.
    renewable = false;
    await(api->getV2Student());
    await(api->postV2StudentQuestionAnswers(numberedAnswer(1)));

    EXPECT_TRUE(api->student());
    EXPECT_THAT(server.received("GET v2/student"), SizeIs(1));
    EXPECT_THAT(backend->offlineQueue().pending(), SizeIs(1));
}

TEST_F(HttpClientTest, MovesToTheNextBaseUrlAfterATlsFailureAndStaysThere) {
    // The TLS listener's certificate is not one the client accepts, so the first address fails in
    // the handshake and the plain one after the semicolon is next.
    settings.baseUrls = server.server().listenWithTls() + ";" + server.url();
    restart();

    // Both fail at the first address; the second must not move the index on again.
    await(whenAll(api->getV2Languages(), api->getAppSettings()));

    EXPECT_EQ(backend->baseUrls().currentIndex(), 1);
    EXPECT_THAT(server.received("*"),
                AllOf(SizeIs(2), Each(Field(&stand_in::Request::overTls, false))));
}

TEST_F(HttpClientTest, MovesOnWhenAFirewallCutsTheHandshake) {
    QTcpServer firewall;
    ASSERT_TRUE(firewall.listen(QHostAddress::LocalHost));
    QObject::connect(&firewall, &QTcpServer::newConnection, [&] {
        QTcpSocket* const caller = firewall.nextPendingConnection();
        // The first bytes of an https caller belong to the handshake. Closing on them means that
        // no certificate is ever shown, so this covers a TLS failure other than a bad certificate.
        QObject::connect(caller, &QTcpSocket::readyRead, caller, &QTcpSocket::close);
    });
    settings.baseUrls = QString("https://127.0.0.1:%1/;").arg(firewall.serverPort()) + server.url();
    restart();

    EXPECT_FALSE(await(api->getV2Languages()).empty());
    EXPECT_EQ(backend->baseUrls().currentIndex(), 1);
}

TEST_F(HttpClientTest, GivesUpWhenNoBaseUrlHasATrustedCertificate) {
    settings.baseUrls = server.server().listenWithTls() + ";" + server.server().listenWithTls();
    restart();

    EXPECT_EQ(failureOf(api->getV2Languages()).kind(), Kind::badCertificate);
    EXPECT_THAT(server.received("*"), IsEmpty());
}

TEST_F(HttpClientTest, StaysAtABaseUrlThatFailsForAnotherReason) {
    StandIn second;
    settings.baseUrls = server.url() + ";" + second.url();
    restart();
    server.goOffline();

    EXPECT_EQ(failureOf(api->getV2Languages()).kind(), Kind::connectionError);
    EXPECT_THAT(second.received("*"), IsEmpty());
}

TEST_F(HttpClientTest, TellsInWhichPhaseTheTimeRanOut) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    silent.pauseAccepting(); // So that nothing is read either.
    const QString host = QString("://127.0.0.1:%1/").arg(silent.serverPort());

    // The system completes the TCP connection although nobody accepts it, but the TLS handshake
    // gets no answer, so with https the time runs out while still connecting. The other limit is
    // an hour, which leaves one timeout that can strike.
    settings.baseUrls = "https" + host;
    settings.timeouts = {.connect = 20ms, .silence = 1h};
    restart();
    EXPECT_EQ(failureOf(api->getV2Languages()).kind(), Kind::connectionTimeout);

    // Over plain http the connection stands at once and the small request fits the socket's
    // buffers, so what is missing is the answer.
    settings.baseUrls = "http" + host;
    settings.timeouts = {.connect = 1h, .silence = 200ms};
    restart();
    EXPECT_EQ(failureOf(api->getV2Languages()).kind(), Kind::receiveTimeout);
    // 64 << 20 is 67,108,864 bytes, more than the buffers take while nobody reads, so the same
    // silence now falls into the sending.
    const HttpRequest huge{.method = "POST", .path = "upload", .body = QByteArray(64 << 20, 'x')};
    EXPECT_EQ(failureOf(backend->http().send(huge)).kind(), Kind::sendTimeout);
}

TEST_F(HttpClientTest, EndsAnExchangeThatTricklesAtItsDeadlineAndGivesFilesLonger) {
    server.server().route("* slow", Access::anyone,
                          Response::bytes(QByteArray(1000, 'x'), "text/plain"));
    server.inject("* slow", {.trickle = 1s});
    const MultipartBody form = MultipartBody().addFile("file", {"a.png", "bytes"});
    const HttpRequest message{.path = "slow", .offline = Offline::never};
    HttpRequest upload{.method = "POST", .path = "slow", .body = form.bytes()};
    upload.headers[header::contentType] = form.contentType();
    HttpRequest download = message;
    download.isDownload = true;
    // The limit for the whole exchange is one minute for a plain message and ten for a form with a
    // file or a marked download.
    const std::pair<HttpRequest, Milliseconds> cases[] = {
        {message, 1min}, {upload, 10min}, {download, 10min}};

    for (const auto& [request, deadline] : cases) {
        SCOPED_TRACE(request.method.toStdString() + ' ' + std::to_string(deadline.count()));
        server.forgetRequests();
        const Task<HttpResponse> answer = backend->http().send(request);
        server.await("* slow");
        // For the plain message this stops at 59 s, where it must still be pending; one more
        // second makes the full minute and ends it.
        clock.advance(deadline - 1s);
        EXPECT_TRUE(answer.isPending());
        clock.advance(1s);
        const HttpFailure failure = failureOf(answer);
        // Which phase it names depends on whether the network thread has reported the request
        // as sent by then; on a loaded machine it may not have.
        EXPECT_THAT(failure.kind(),
                    AnyOf(Kind::connectionTimeout, Kind::sendTimeout, Kind::receiveTimeout));
        // The kind may differ, so this text is what proves that the overall deadline struck.
        EXPECT_EQ(failure.cause().text, "no whole answer in time");
    }
}

TEST_F(HttpClientTest, KeepsCodesAndQueriesOutOfAFailure) {
    const HttpFailure ticket = failureOf(api->getV2AuthTicket("AAAA-BBBB-CCCC-DDDD"));
    const HttpFailure pairing = failureOf(api->postV2ExamComputerToken("424242"));
    const HttpFailure download = failureOf(api->parser().getBinary(server.url() + "x?key=424242"));

    EXPECT_EQ(ticket.status(), 500);
    EXPECT_TRUE(JsonValue::parse(ticket.response()->body)["error"].isString());
    for (const HttpFailure& failure : {ticket, pairing, download}) {
        EXPECT_EQ(failure.kind(), Kind::badResponse);
        EXPECT_THAT(failure.what() + failure.path().toStdString(),
                    Not(AnyOf(HasSubstr("AAAA"), HasSubstr("424242"))));
    }
}

TEST_F(HttpClientTest, KeepsAValueInsideItsSegmentOrParameter) {
    // Unescaped, `../` would climb out of the segment, `?` would start a query and `#` a fragment,
    // and a `%2F` sent as it is would come back as a slash.
    failureOf(api->getV2AuthTicket("../a b?c#d%2Fä"));
    failureOf(api->postV2ExamComputerToken("a&b=c+d"));

    EXPECT_EQ(server.await("GET v2/auth/ticket/{code}").parameter("code"), "../a b?c#d%2Fä");
    EXPECT_EQ(server.await("POST v2/exam-computer/token").query("connectionCode"), "a&b=c+d");
    // Dots cannot be protected by escaping, since URL rules treat `%2E` as a dot, and an empty ID
    // would leave a path without one. These are refused before anything is sent.
    for (const char* id : {"", ".", ".."})
        EXPECT_THROW(await(api->deleteV2StudentLogbookCar(id)), std::invalid_argument) << id;
    EXPECT_THAT(server.received("DELETE *"), IsEmpty());
}

TEST_F(HttpClientTest, ShowsTheTokenOnlyToTheBaseUrlsAlsoAcrossRedirects) {
    StandIn foreign;
    for (StandIn* host : {&server, &foreign})
        host->server().route("GET file", Access::anyone,
                             Response::bytes("%PDF", "application/pdf"));
    server.reply("GET here", redirectTo("/file"));
    server.reply("GET away", redirectTo(foreign.url() + "file"));
    signIn();

    // A redirect within the own host, one to a foreign host, and a foreign address asked directly.
    // The unset parameter must add no query.
    for (const QString& path : {QString("here"), QString("away"), QString(foreign.url() + "file")})
        EXPECT_EQ(await(api->parser().getBinary(path, {{"unset", std::nullopt}})), "%PDF");

    EXPECT_THAT(server.await("GET here").queries, IsEmpty());
    EXPECT_NE(server.await("GET file").header("Authorization"), "");
    ASSERT_THAT(foreign.received("GET file"), SizeIs(2));
    for (const auto& request : foreign.received("GET file"))
        EXPECT_EQ(request.header("Authorization"), "");
}

TEST_F(HttpClientTest, LeavesARedirectLoop) {
    server.reply("GET loop", redirectTo("/loop"));
    EXPECT_EQ(failureOf(api->parser().getBinary("loop")).status(), 302);
}

TEST(BaseUrlsTest, OwnsOnlyWhatLiesBelowAnAddress) {
    const BaseUrls urls(" https://a.example.org/api ; http://b.example.org:81/;");
    // Scheme, host and port must match, with upper case and the default port 443 making no
    // difference. The path counts by whole segments after dots are resolved: `/api2/user` is not
    // below `/api`, and `/api/../x` becomes `/x`.
    const std::pair<const char*, bool> cases[] = {
        {"https://a.example.org/api/user", true},
        {"https://A.example.org:443/api/", true},
        {"http://b.example.org:81/x", true},
        {"http://a.example.org/api/user", false},
        {"https://a.example.org/api2/user", false},
        {"https://a.example.org/api/../x", false},
        {"https://a.example.org.evil.test/api/", false},
        {"http://b.example.org/x", false},
    };
    for (const auto& [url, owned] : cases)
        EXPECT_EQ(urls.contains(QUrl(url)), owned) << url;
    EXPECT_THROW(BaseUrls(" ; "), std::invalid_argument);
    EXPECT_THROW(BaseUrls("file:///etc"), std::invalid_argument);
}

TEST(BaseUrlsTest, ChangesOnlyTheSchemeForWebSockets) {
    // The word http in the host and https in the path show that the scheme alone is replaced. The
    // first address is taken, and its trailing slash goes.
    EXPECT_EQ(BaseUrls("https://http.example.org/https/;http://b.example.org").webSocketBase(),
              "wss://http.example.org/https");
    EXPECT_EQ(BaseUrls("http://127.0.0.1:8").webSocketBase(), "ws://127.0.0.1:8");
}

} // namespace
} // namespace quarn::test
