/*
 * Runs an ImageCacheManager against a PictureServer and reads the server's list of requests to
 * tell a kept picture from a fresh download. A second manager on the same folder plays a later run
 * of the program, which can know only what reached the disk. Time passes only as the manual clock
 * is advanced.
 */
#include "core/files.h"
#include "core/manual_clock.h"
#include "core/paths.h"
#include "tests/support/picture_server.h"
#include "tests/support/waiting.h"
#include "ui/pictures/image_cache.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quarn::test {
namespace {

struct ImageCache : testing::Test {
    ImageCache() {
        for (const char* path : {"/a", "/b", "/c"})
            server.files[path] = picture;
    }
    // The minute before each fetch gives every use a time of its own, so which picture was unused
    // for longest is never a tie.
    QByteArray fetch(ImageCacheManager& from, const char* path) {
        clock.advance(1min);
        return await(from.fetch(server.url(path)));
    }
    QStringList stored() const { return QDir(folder).entryList(QDir::Files); }

    // Members are built in this order: the folder has to stand before the cache that is made from
    // it.
    ManualClock clock;
    PictureServer server;
    QByteArray picture = plainPng({4, 4}, Qt::red);
    QString folder = applicationSupportPath("imageCache");
    ImageCacheManager cache{folder};
};

TEST_F(ImageCache, DownloadsOnceForAllWhoAskAndForLaterRuns) {
    const auto [first, second, ahead] =
        await(whenAll(cache.fetch(server.url("/a")), cache.fetch(server.url("/a")),
                      cache.prefetch(server.url("/a"))));
    EXPECT_EQ(first, picture);
    EXPECT_EQ(second, picture);

    // Ten years later the file still serves: age alone drops nothing.
    clock.advance(24h * 3650);
    ImageCacheManager nextRun(folder);
    EXPECT_EQ(fetch(nextRun, "/a"), picture);
    EXPECT_EQ(server.requests, QStringList{"/a"});
}

TEST_F(ImageCache, MakesRoomByDroppingWhatWasUnusedForLongest) {
    ImageCacheManager small(folder, 2);
    // The second "/a" makes "/b" the older one, so "/c" pushes out "/b". The last "/b" is
    // therefore downloaded again, in place of "/c".
    for (const char* path : {"/a", "/b", "/a", "/c", "/a", "/b"})
        fetch(small, path);
    EXPECT_EQ(server.requests, (QStringList{"/a", "/b", "/c", "/b"}));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(ImageCache, KeepsNothingThatIsNoPictureAndTriesAgain) {
    server.files["/a"] = "<html>Bitte im WLAN anmelden</html>";
    EXPECT_THROW(fetch(cache, "/a"), Failure);
    EXPECT_THROW(fetch(cache, "/missing"), Failure);
    EXPECT_TRUE(stored().isEmpty());

    server.files["/a"] = picture;
    EXPECT_EQ(fetch(cache, "/a"), picture);
}

TEST_F(ImageCache, ReplacesADamagedFileAndReadsNoLocalAddress) {
    fetch(cache, "/a");
    const QString file = folder + '/' + stored().first();
    // The file does exist at this point, so the failure is due to the kind of address and not to a
    // missing file.
    EXPECT_THROW(await(cache.fetch(QUrl::fromLocalFile(file).toString())), Failure);
    EXPECT_THROW(await(cache.fetch("")), Failure);

    QFile::resize(file, 3);
    EXPECT_EQ(fetch(cache, "/a"), picture);
}

TEST_F(ImageCache, LeavesNoTraceOnAPublicPc) {
    cache.switchToRamOnly();
    fetch(cache, "/a");
    fetch(cache, "/a");
    // "/b" is missing from the requests below: in this mode a prefetch does not even ask the
    // server.
    await(cache.prefetch(server.url("/b")));
    EXPECT_EQ(server.requests, QStringList{"/a"});
    EXPECT_TRUE(writeAllHeld().empty()) << "memory is their place";
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(ImageCache, KeepsInMemoryWhatTheDiskRefusesAndWritesItWhenAskedOnceMore) {
    // A file in the folder's place refuses every picture, as a full disk does.
    ASSERT_TRUE(writeFileAtomically(folder, {}));
    EXPECT_EQ(fetch(cache, "/a"), picture);
    EXPECT_EQ(fetch(cache, "/a"), picture);
    EXPECT_EQ(server.requests, QStringList{"/a"}) << "memory keeps it";
    EXPECT_EQ(writeAllHeld(), std::vector<const HeldForFile*>{&cache});

    ASSERT_TRUE(QFile::remove(folder));
    EXPECT_TRUE(writeAllHeld().empty());
    // A manager with empty memory gets the picture without another request, which proves that the
    // held bytes were written.
    ImageCacheManager nextRun(folder);
    EXPECT_EQ(fetch(nextRun, "/a"), picture);
    EXPECT_EQ(server.requests, QStringList{"/a"});
}

} // namespace
} // namespace quarn::test
