/*
 * Checks how texts are matched with audio addresses that arrive later, and what is played from
 * them. The test holds the reply open and completes or fails it itself, while a fake player
 * records what it was given and how many sounds are running.
 */
#include "app/screens/question/page/read_aloud.h"
#include "core/manual_clock.h"
#include "tests/support/platform/fake_devices.h"
#include "tests/support/waiting.h"

namespace quarn {
namespace {

class ReadAloudTest : public testing::Test {
protected:
    ManualClock clock;
    test::FakeAudioPlayer player;
    Completer<QStringList> reply;
    int requests = 0;
    // Declared last because it uses player, reply and requests; it is thus built after them and
    // destroyed before them. The text "question" appears twice on purpose.
    ReadAloud readAloud{{"question", "blank", "local", "question", "answer", "beyond"},
                        [this](const QStringList&) {
                            ++requests;
                            return reply.task();
                        },
                        player};
};

TEST_F(ReadAloudTest, PlaysOnlyTextsWithAWebAddress) {
    const Task<> first = readAloud.playTts("question", 2);
    // Asked while the addresses are still outstanding, this returns without waiting for them and
    // plays nothing.
    test::await(readAloud.playTts("answer", 2));
    // Addresses belong to texts by position. "question" takes the first of its two, "blank" and
    // "local" get none that counts as a web address, and "beyond" has no entry in the reply.
    reply.complete({"https://example.org/0", " ", "file:///etc/passwd", "https://example.org/3",
                    "https://example.org/4"});
    test::await(first);
    for (const char* text : {"blank", "local", "beyond", "unknown"})
        test::await(readAloud.playTts(text, 1));

    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0].source, QUrl("https://example.org/0"));
    EXPECT_EQ(readAloud.playbackDuration(), 5s);

    // Starting another text stops the current one, and the addresses already fetched serve it
    // without a second request.
    test::await(readAloud.playTts("answer", 1));
    EXPECT_FALSE(readAloud.isPlaying("question"));
    EXPECT_TRUE(readAloud.isPlaying("answer"));
    EXPECT_EQ(player.playing, 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(ReadAloudTest, ReportsAFailureOnceAndAsksNoMore) {
    reply.fail(Failure("No voice"));
    EXPECT_THROW(test::await(readAloud.playTts("question", 1)), Failure);
    // The failure is thrown only at the first attempt; later ones end quietly and do not ask
    // again.
    test::await(readAloud.playTts("question", 1));
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(player.played.empty());
}

} // namespace
} // namespace quarn
