#include "tests/support/backend/backend_test.h"
#include "tests/support/process_memory.h"

namespace quarn::test {
namespace {

/// The large school's answers are decoded on a worker.
class LargeAnswerTest : public BackendTest {
protected:
    LargeAnswerTest() : BackendTest(stand_in::SampleSize::large) {}

    void SetUp() override {
        if (sanitizerAllocates)
            GTEST_SKIP() << "The sanitizer's allocator keeps its pages by other rules.";
        signIn();
    }

    /// Loads the 4,000 questions in place of those loaded before.
    void loadCatalogs() {
        await(api->getV2StudentQuestionCatalogs());
        processEvents();
    }
};

TEST_F(LargeAnswerTest, TheRecordsThatItReplacesGiveTheirPagesBack) {
    loadCatalogs();
    const double loaded = anonymousMemory();
    for (int load = 0; load < 3; ++load)
        loadCatalogs();
    EXPECT_LT(anonymousMemory() - loaded, 2);
}

} // namespace
} // namespace quarn::test
