#include "app/learning/question_calculator.h"
#include "app/models/records/progress.h"
#include "app/network/api_parser.h"
#include "tests/support/backend/backend_test.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Response;
using Kind = HttpFailure::Kind;

constexpr qint64 kChunk = 1 << 20;

/// Answers every request with a success whose body never ends, or one that announces
/// `announced` bytes and sends none. Counts what it managed to send.
class EndlessServer {
public:
    explicit EndlessServer(std::optional<qint64> announced = std::nullopt)
        : m_announced(announced) {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, announced] {
            QTcpSocket* client = m_server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, announced] {
                client->readAll();
                if (std::exchange(m_answered, true))
                    return;
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
                if (announced) {
                    client->write("Content-Length: " + QByteArray::number(*announced) + "\r\n\r\n");
                    return;
                }
                client->write("Connection: close\r\n\r\n[");
                sendMore(*client);
            });
            QObject::connect(client, &QTcpSocket::bytesWritten, client, [this, client] {
                if (!m_announced && client->bytesToWrite() < kChunk)
                    sendMore(*client);
            });
        });
    }

    QString base() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    qint64 sent() const { return m_sent; }

private:
    void sendMore(QTcpSocket& client) {
        if (client.state() != QAbstractSocket::ConnectedState)
            return;
        static const QByteArray chunk = QByteArray("1,").repeated(kChunk / 2);
        m_sent += client.write(chunk);
    }

    QTcpServer m_server;
    std::optional<qint64> m_announced;
    bool m_answered = false;
    qint64 m_sent = 0;
};

class AnswerBoundTest : public BackendTest {
protected:
    void useServer(const EndlessServer& endless) {
        settings.baseUrls = endless.base();
        restart();
    }
};

TEST_F(AnswerBoundTest, EndsABodyThatNeverEndsAtTheBoundOfItsKind) {
    const HttpRequest record{.path = "endless", .offline = Offline::never};
    HttpRequest file = record;
    file.isDownload = true;
    for (const HttpRequest& request : {record, file}) {
        SCOPED_TRACE(request.isDownload ? "file" : "record");
        EndlessServer endless;
        useServer(endless);
        const HttpFailure failure = failureOf(backend->http().send(request));
        EXPECT_EQ(failure.kind(), Kind::oversizedAnswer);
        EXPECT_EQ(failure.status(), 200);
        EXPECT_THAT(failure.what(),
                    HasSubstr("more than " + std::to_string(request.answerBound()) + " bytes"));
        // Whatever the sockets buffer on the way, it stops close to the bound, and so does the
        // memory that the answer takes.
        EXPECT_GT(endless.sent(), request.answerBound());
        EXPECT_LT(endless.sent(), request.answerBound() + 32 * kChunk);
    }
    EXPECT_LT(record.answerBound(), file.answerBound());
}

TEST_F(AnswerBoundTest, RefusesAnAnnouncedLengthBeforeItComes) {
    const std::pair<HttpRequest, qint64> cases[] = {
        {{.path = "announced", .offline = Offline::never}, HttpRequest::kRecordAnswerBound + 1},
        {{.path = "announced", .offline = Offline::never, .isDownload = true},
         HttpRequest::kFileAnswerBound + 1},
    };
    for (const auto& [request, announced] : cases) {
        EndlessServer announcing(announced);
        useServer(announcing);
        // No byte of the body is awaited: the deadline of the exchange never comes into it.
        EXPECT_EQ(failureOf(backend->http().send(request)).kind(), Kind::oversizedAnswer);
    }
}

TEST_F(AnswerBoundTest, AnswersAnOversizedAnswerWithTheCachedOneAndSaysSoUntilItsOwnComes) {
    const QByteArray oversized(HttpRequest::kRecordAnswerBound + 1, ' ');
    server.server().route("GET echo", stand_in::Access::anyone, [](auto&, const auto&) {
        return Response::bytes("stored", "text/plain");
    });
    // Not a file, so that the record's bound holds; and not decoded.
    const auto echo = [this] { return await(backend->http().send({.path = "echo"})).body; };
    signIn();
    await(api->getV2StudentQuestionProgress());
    echo();
    const qsizetype answers = api->questionCalculator().questionAnswersAmount();
    ASSERT_GT(answers, 0);
    const auto kept = [this] { return backend->responseCache().keptForOversized().value(); };

    // A read that is decoded and one that is not: both come from the cache, with a word of it.
    server.inject("GET v2/student/question/progress",
                  {.response = Response::bytes(oversized, "application/json")});
    server.inject("GET echo", {.response = Response::bytes(oversized, "text/plain")});
    restart();
    EXPECT_EQ(await(api->getV2StudentQuestionProgress())->questionAnswers.size(), answers);
    EXPECT_EQ(api->questionCalculator().questionAnswersAmount(), answers);
    EXPECT_THAT(kept(), ElementsAre("v2/student/question/progress?"));
    EXPECT_TRUE(echo() == "stored");
    EXPECT_THAT(kept(), ElementsAre("v2/student/question/progress?", "echo?"));

    // The stored copy was not replaced, and what it stands in for ends as its own answer comes.
    server.heal();
    server.fail("GET v2/student/question/progress", 503, 1);
    EXPECT_EQ(failureOf(api->getV2StudentQuestionProgress()).status(), 503);
    EXPECT_THAT(kept(), SizeIs(2)) << "a refusal is no answer of its own";
    server.heal();
    await(api->getV2StudentQuestionProgress());
    EXPECT_THAT(kept(), ElementsAre("echo?"));
    echo();
    EXPECT_THAT(kept(), IsEmpty());
}

TEST_F(AnswerBoundTest, FailsAnOversizedAnswerWithoutACachedOne) {
    signIn();
    server.reply(
        "GET v2/student/question/progress",
        Response::bytes(QByteArray(HttpRequest::kRecordAnswerBound + 1, ' '), "application/json"));
    EXPECT_EQ(failureOf(api->getV2StudentQuestionProgress()).kind(), Kind::oversizedAnswer);
    EXPECT_THAT(backend->responseCache().keptForOversized().value(), IsEmpty());
}

} // namespace
} // namespace quarn::test
