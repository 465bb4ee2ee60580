/*
 * Checks that Later folds repeated asks into one run on the next pass of the event loop, and can
 * be asked again afterwards.
 */
#include "core/later.h"

#include <QCoreApplication>

namespace quarn {
namespace {

TEST(Later, RunsOnceAfterTheTurnHoweverOftenAskedAndNotAfterItsOwnerHasGone) {
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    Later later(*owner, [&runs] { ++runs; });
    later.ask();
    later.ask();
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    later.ask();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);

    // Leaves a run pending while the owner is destroyed, so the count must stay at 2.
    later.ask();
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace quarn
