#include "tests/support/journey/readable.h"

namespace quarn {
namespace {

using FrameTexts = test::Readable<>;

TEST_P(FrameTexts, ReadOnTheRailsBadgeAndAvatar) {
    app.signIn();
    // The count of unread notifications on the goals, and the learner's initials.
    expectReadable({"1", "LM"});
}

INSTANTIATE_TEST_SUITE_P(, FrameTexts, test::kShades, test::shadeName);

} // namespace
} // namespace quarn
