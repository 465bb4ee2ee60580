/*
 * Exercises the claim on a profile within one process, with threads in place of separate programs.
 * The first claim on a profile wins; a later one knocks, passes its link and waits for the answer,
 * so the two sides have to run on different threads. AnsweringInstance serves knocks in the
 * background, while the tests about timing take each step by hand.
 */
#include "host/launch.h"
#include "host/linux/single_instance.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <poll.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace quarn::host {
namespace {

using Outcome = SingleInstance::Outcome;
using testing::ElementsAre;

/// Whether a knock is waiting at `instance`, within a generous time.
bool hasKnock(const SingleInstance& instance) {
    pollfd readable{.fd = instance.descriptor(), .events = POLLIN, .revents = 0};
    // A timeout gives 0 and an error -1, so only a readable descriptor counts.
    return poll(&readable, 1, 30'000) == 1;
}

/// The first instance, answering every knock on a thread of its own as its message loop would.
class AnsweringInstance {
public:
    explicit AnsweringInstance(const std::filesystem::path& profile) : m_instance(profile) {
        // Claims before the thread starts, so the outcome can be read later without a lock.
        m_outcome = m_instance.claimOrHandOver("");
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd readable{.fd = m_instance.descriptor(), .events = POLLIN, .revents = 0};
                // Waits 10 ms at most, so that the loop soon notices m_stop even if nobody knocks.
                if (poll(&readable, 1, 10) != 1)
                    continue;
                if (const std::optional<SingleInstance::Knock> knock = m_instance.receive()) {
                    const std::scoped_lock lock(m_mutex);
                    // Stored before the answer goes out: a launch that returns HandedOver can rely
                    // on its link being in links() already.
                    m_links.push_back(knock->link);
                    m_instance.answer(*knock);
                }
            }
        });
    }
    ~AnsweringInstance() {
        m_stop = true;
        // The thread uses the other members, so it must end before they are destroyed; destroying
        // a thread that can still be joined would also end the process.
        m_thread.join();
    }

    Outcome outcome() const { return m_outcome; }
    std::vector<std::string> links() {
        const std::scoped_lock lock(m_mutex);
        return m_links;
    }

private:
    SingleInstance m_instance;
    Outcome m_outcome{};
    std::mutex m_mutex;
    std::vector<std::string> m_links;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

class SingleInstanceTest : public testing::Test {
protected:
    // The instance lives only for this call, so a launch that comes out as First gives up its
    // claim on return.
    Outcome launch(const std::string& link) {
        return SingleInstance(profile).claimOrHandOver(link);
    }

    QTemporaryDir directory;
    // Longer than the address of a socket may be.
    std::filesystem::path profile = directory.filePath(QString(200, 'p')).toStdString();
};

TEST_F(SingleInstanceTest, PassesKnocksInOrderAndDropsAnOverlongLink) {
    AnsweringInstance first(profile);
    ASSERT_EQ(first.outcome(), Outcome::First);
    EXPECT_EQ(launch("quarn://frage/1"), Outcome::HandedOver);
    EXPECT_EQ(launch(""), Outcome::HandedOver);
    // The scheme's 8 characters make the link longer than the limit. The knock still counts, but
    // arrives with an empty link.
    EXPECT_EQ(launch("quarn://" + std::string(maximumLinkLength, '1')), Outcome::HandedOver);
    EXPECT_THAT(first.links(), ElementsAre("quarn://frage/1", "", ""));
}

TEST_F(SingleInstanceTest, KeepsProfilesApart) {
    // Stays alive during the launch below, and its profile even lies inside the other one.
    SingleInstance other(profile / "other");
    ASSERT_EQ(other.claimOrHandOver(""), Outcome::First);
    EXPECT_EQ(launch(""), Outcome::First);
}

TEST_F(SingleInstanceTest, TakesTheProfileWhenTheInstanceEndsBeforeItAnswers) {
    auto first = std::make_unique<SingleInstance>(profile);
    ASSERT_EQ(first->claimOrHandOver(""), Outcome::First);
    // On a thread of its own, as the call returns only after an answer or the end of the first
    // instance.
    std::future<Outcome> second =
        std::async(std::launch::async, [this] { return launch("quarn://frage/2"); });
    ASSERT_TRUE(hasKnock(*first));
    first.reset(); // as if killed with the knock unread

    EXPECT_EQ(second.get(), Outcome::First);
}

TEST_F(SingleInstanceTest, AnAnswerToALaunchThatHasGoneFails) {
    SingleInstance first(profile);
    ASSERT_EQ(first.claimOrHandOver(""), Outcome::First);
    // Declared outside the block so that it outlives the launch it came from.
    std::optional<SingleInstance::Knock> knock;
    {
        std::future<Outcome> second = std::async(std::launch::async, [this] { return launch(""); });
        ASSERT_TRUE(hasKnock(first));
        knock = first.receive();
        ASSERT_TRUE(knock);
        EXPECT_TRUE(first.answer(*knock));
        // Once the result is there, the second instance has been destroyed, and the same knock has
        // nobody left to answer.
        EXPECT_EQ(second.get(), Outcome::HandedOver);
    }
    EXPECT_FALSE(first.answer(*knock));
}

} // namespace
} // namespace quarn::host
