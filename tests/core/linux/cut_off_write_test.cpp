/*
 * Checks that a failed preference write leaves the stored file as it was, using the process limit
 * on file size to make the write fail.
 */
#include "core/preferences/preference.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"

#include <sys/resource.h>

#include <csignal>

namespace quarn {
namespace {

constexpr StringPreference kColors("white_label_color_scheme_light", PreferenceKind::setting);

/// Stores a long text while no file may grow beyond 100 bytes.
bool writeToAFullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays as it is, because an ordinary process could not raise it again.
    const rlimit small{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool stored = test::await(kColors.set(QString(1000, 'x')));
    setrlimit(RLIMIT_FSIZE, &limit);
    return stored;
}

TEST(PreferenceWrite, ThatIsCutOffOrRefusedLeavesTheOldFileWhole) {
    ASSERT_TRUE(test::await(kColors.set("old")));

    // Runs in a child process, so the signal sent on passing 100 bytes ends only that one.
    EXPECT_EXIT(writeToAFullDisk(), testing::KilledBySignal(SIGXFSZ), "");
    // With the signal ignored, the write itself returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_FALSE(writeToAFullDisk());
    std::signal(SIGXFSZ, SIG_DFL);
    // Memory holds the new text until the restart below reads the file.
    EXPECT_EQ(kColors.value()->size(), 1000);

    test::Profile::current().restart();
    test::await(Preference::init());
    EXPECT_EQ(kColors.value(), "old");
}

} // namespace
} // namespace quarn
