#include "app/models/records/progress.h"
#include "tests/support/backend/backend_test.h"
#include "tests/support/backend/numbered_answer.h"

#include <QProcess>

#include <numeric>

namespace quarn::test {
namespace {

using namespace testing;

constexpr char kUpload[] = "POST v2/student/question/answers";

class ExactlyOnceTest : public BackendTest {
protected:
    void answer(int count) {
        while (count-- > 0)
            await(api->postV2StudentQuestionAnswers(numberedAnswer(++m_given)));
    }

    /// Hands the profile to another process, which gives `count` answers and is killed as soon as
    /// `isTime` holds.
    void answerAndDie(int count, const std::function<bool()>& isTime) {
        const QStringList arguments{server.url(),
                                    settings.storageDirectory,
                                    backend->session().token(),
                                    backend->session().account(),
                                    QString::number(m_given + 1),
                                    QString::number(m_given + count)};
        m_given += count;
        api.reset();
        backend.reset();
        QProcess sender;
        sender.start(ANSWER_SENDER, arguments);
        EXPECT_TRUE(waitUntil([&] { return sender.canReadLine() && isTime(); }));
        sender.kill();
        sender.waitForFinished();
        restart();
    }

    /// Lets the backend be well again for as long as the queue needs to drain.
    void recover() {
        server.heal();
        settle();
        clock.advance(1min);
        await(api->getV2Languages());
        settle();
        EXPECT_THAT(backend->offlineQueue().pending(), IsEmpty());
    }

private:
    int m_given = 0;
};

TEST_F(ExactlyOnceTest, TwoHundredAnswersSurviveOutagesLostRepliesAndKills) {
    signIn(stand_in::account::newcomer);
    answer(20);

    server.goOffline();
    answer(30);
    restart();
    server.heal();
    // These succeed while the replay that the first of them starts is running.
    answer(20);

    server.inject(kUpload, {.loseReply = true});
    answer(25);
    server.heal();
    server.inject(kUpload, {.drop = true, .times = 20});
    server.fail(kUpload, 503, 12);
    answer(25);
    recover();

    // Killed with some uploads applied but unanswered, and the others not yet sent.
    const auto before = server.received(kUpload).size();
    server.inject(kUpload, {.hold = true});
    answerAndDie(30, [&] { return server.received(kUpload).size() >= before + 3; });
    // Killed in the middle of replaying those.
    server.heal();
    const auto replaying = server.received(kUpload).size() + 10;
    answerAndDie(30, [&] { return server.received(kUpload).size() >= replaying; });
    answer(20);
    recover();

    std::vector<qint64> recorded;
    for (const auto& entry :
         await(api->ApiProviderBase::getV2StudentQuestionProgress())->questionAnswers.copy())
        recorded.push_back(entry->questionID);
    std::ranges::sort(recorded);
    std::vector<qint64> expected(200);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(recorded, expected);
    EXPECT_GT(server.received(kUpload).size(), 225) << "the faults must have forced repeats";
}

} // namespace
} // namespace quarn::test
