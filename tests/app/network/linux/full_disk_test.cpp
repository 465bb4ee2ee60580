#include "app/network/api_parser.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "tests/support/backend/backend_test.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <csignal>

namespace quarn::test {
namespace {

using namespace testing;
using stand_in::Access;
using stand_in::Response;

constexpr IntPreference kMode("theme_mode", PreferenceKind::setting);

/// While it lives, no file can grow, as on a full disk. The signal that the limit sends would end
/// the process, so it is ignored and the write fails as it does there.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

/// Every file that the program keeps, while the disk takes nothing.
class FullDiskTest : public BackendTest {
protected:
    FullDiskTest() {
        acceptNotes();
        server.server().route("GET latest", Access::signedIn, [this](auto&, const auto&) {
            return Response::bytes(latest, "text/plain");
        });
        signIn();
    }

    QByteArray read() { return await(api->parser().getBinary("latest", {})); }

    QByteArray latest = "old";
};

TEST_F(FullDiskTest, NoWriterTakesARefusedWriteForDoneAndEachKeepsItUntilThereIsRoom) {
    ASSERT_EQ(read(), "old");
    ASSERT_TRUE(await(kMode.set(1)));
    {
        const FullDisk full;
        latest = "new";

        // The preferences.
        EXPECT_FALSE(await(kMode.set(2)));
        EXPECT_EQ(kMode.value(), 2);
        EXPECT_THAT(Preference::takeNotices(), ElementsAre(PreferenceNotice::unwritten));

        // The offline queue.
        queueNote("a", "1");
        EXPECT_THAT(bodiesOf(backend->offlineQueue().unsaved()), ElementsAre("1"));
        EXPECT_THAT(backend->offlineQueue().takeWarnings(),
                    ElementsAre(QueueWarning{QueueWarning::Kind::unsaved}));

        // The response cache gives the answer that it could not write, not the older one.
        EXPECT_EQ(read(), "new");
        server.goOffline();
        EXPECT_EQ(read(), "new");
        server.heal();
    }

    // With room again, each writes at its next change, or the preferences a little later.
    clock.advance(5s);
    queueNote("a", "2");
    latest = "newest";
    EXPECT_EQ(read(), "newest");
    EXPECT_THAT(backend->offlineQueue().unsaved(), IsEmpty());
    restart();
    EXPECT_EQ(kMode.value(), 2);
    EXPECT_THAT(bodiesOf(backend->offlineQueue().pending()), ElementsAre("1", "2"));
    server.goOffline();
    EXPECT_EQ(read(), "newest");
}

TEST_F(FullDiskTest, AStartSetsNoFileAsideThatCouldNotBeMade) {
    api.reset();
    backend.reset();
    for (const char* name : {"offline_queue.sqlite", "offline_queue.sqlite-wal",
                             "offline_queue.sqlite-shm", "preferences.json"})
        QFile::remove(applicationSupportPath(name));
    {
        const FullDisk full;
        restart();
        signIn();
        queueNote("a", "1");
        EXPECT_THAT(bodiesOf(backend->offlineQueue().unsaved()), ElementsAre("1"));
    }
    EXPECT_THAT(QDir(applicationSupportDirectory()).entryList({"*.damaged*"}), IsEmpty());
    queueNote("a", "2");
    restart();
    EXPECT_THAT(bodiesOf(backend->offlineQueue().pending()), ElementsAre("1", "2"));
}

} // namespace
} // namespace quarn::test
