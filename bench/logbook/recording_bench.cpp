/*
 * Measures how long a new position takes to reach the painted window when a recorded drive already
 * has at least 10,000 points, first on the form and then on the full-page map. Both readings share
 * one test because the second continues the recording that the first needed. Each is held against
 * the time of one frame.
 */
#include "app/provider/logbook_tracking_provider.h"
#include "app/provider/stores.h"
#include "app/widgets/map/tile_store.h"
#include "bench/budget.h"
#include "tests/journeys/logbook/logbook_steps.h"
#include "ui/tree/frame_scheduler.h"

namespace quarn {
namespace {

constexpr qsizetype kRecordedPoints = 10'000;

// Written as a test for the application's fixture.
class LongRecording : public test::LogbookSteps<test::Journey> {
protected:
    /// Shuttles between the last two points, so that the map stays on tiles that it has.
    void measureFix(const std::string& name) {
        app.screenshot();
        // Waits before the clock runs, so that loading tiles is not counted.
        app.waitUntil([this] { return !app.stores().get<TileStore>().isLoading(); });
        const auto& recorded = app.stores().get<LogbookTrackingProvider>().result().waypoints;
        // Also guarantees the second-last point read below. A failure leaves only this method, not
        // the test that called it.
        ASSERT_GE(recorded.size(), kRecordedPoints);
        const double milliseconds = bench::measure(name, [&] {
            // With a list that ends in A, B the next fix is A. Once that is recorded the list ends
            // in B, A, and B follows.
            const LatLng next = recorded[recorded.size() - 2].position;
            platform.positions.moveTo(next.latitude, next.longitude);
            app.root().frames().flush();
            app.root().repaint();
        });
        bench::reportBudget(name, milliseconds, bench::kFrameMilliseconds, "ms");
    }
};

TEST_F(LongRecording, NewFix) {
    openNewDrive().tap("Aufzeichnung starten");
    driveThrough({"Graz", "Leoben", "Liezen", "Leoben", "Graz"}, 20);
    measureFix("A new fix after 10,000, the form painted");
    app.tap("Karte");
    measureFix("A new fix after 10,000, the turned full-page map painted");
}

} // namespace
} // namespace quarn
