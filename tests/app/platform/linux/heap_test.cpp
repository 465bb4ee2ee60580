#include "app/platform/heap.h"
#include "tests/support/process_memory.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

namespace quarn {
namespace {

using test::anonymousMemory;

class Heap : public testing::Test {
protected:
    void SetUp() override {
        if (test::sanitizerAllocates)
            GTEST_SKIP() << "The sanitizer's allocator keeps its pages by other rules.";
        heap::configure();
    }
};

TEST_F(Heap, GivesLargeBlocksBackAsTheyAreFreed) {
    // Freeing the first would raise glibc's own limit for blocks of their own to its size, and
    // the smaller ones after it would stay in the heap, as the parser's buffers for one large
    // answer did.
    for (const int megabytes : {24, 12, 6}) {
        const double before = anonymousMemory();
        {
            const QByteArray block(megabytes << 20, 'x');
            ASSERT_GT(anonymousMemory() - before, 0.9 * megabytes);
        }
        EXPECT_LT(anonymousMemory() - before, 1) << megabytes << " MB";
    }
}

TEST_F(Heap, ReleasesThePagesOfFreedSmallBlocks) {
    constexpr int kBlocks = 100'000;
    // Every 500th block is kept, which leaves no free stretch at the top of the heap, where
    // freeing alone gives pages back.
    constexpr int kKeptEvery = 500;
    std::vector<QByteArray> blocks(kBlocks);
    const double before = anonymousMemory();
    for (QByteArray& block : blocks)
        block = QByteArray(200, 'x');
    const double allocated = anonymousMemory() - before;
    ASSERT_GT(allocated, 20);

    for (int block = 0; block < kBlocks; ++block) {
        if (block % kKeptEvery != 0)
            blocks[block] = QByteArray();
    }
    ASSERT_GT(anonymousMemory() - before, 0.8 * allocated);
    heap::releaseFreePages();
    EXPECT_LT(anonymousMemory() - before, 0.1 * allocated);
}

} // namespace
} // namespace quarn
