/*
 * Drives the position recorder with faked fixes and checks the waypoints, distance and alarms that
 * come out, then makes a short recording with the system's own position source. The fixture's
 * recorder listens to a fake source, so the tests can look at the result right after each moveTo,
 * through a reference into the recorder. The tests after the fixture's use a real source and have
 * to poll, because its fixes and failures arrive later.
 */
#include "app/geo/austrian_border.h"
#include "app/provider/logbook_tracking_provider.h"
#include "core/manual_clock.h"
#include "tests/support/platform/fake_position_source.h"
#include "tests/support/waiting.h"
#include "tools/stand_in/gps_receiver.h"

#include <QOperatingSystemVersion>

namespace quarn {
namespace {

using enum LogbookTrackingState;

Task<bool> granted() {
    return readyTask(true);
}

class Recorder : public testing::Test {
protected:
    Recorder() { test::await(AustrianBorder::load()); }

    bool start() {
        return test::await(recorder.startTracking(granted, [this] { ++alarms; }));
    }

    // Declared before the recorder, which is built from it, so that it also outlives it; result in
    // turn needs the finished recorder.
    test::FakePositionSource source;
    LogbookTrackingProvider recorder{source};
    const LogbookTrackingResult& result = recorder.result();
    int alarms = 0;
};

TEST_F(Recorder, CountsNothingForTheGapBetweenTwoSegments) {
    recorder.startPreview();
    for (const double latitude : {46.98, 46.99, 47.0})
        source.moveTo(latitude, 15);
    EXPECT_EQ(result.previewWaypoints.size(), 2);
    EXPECT_TRUE(start());
    EXPECT_FALSE(start());
    EXPECT_EQ(source.distanceFilter, 20);
    source.moveTo(47.1, 15);
    recorder.stopTracking();
    EXPECT_EQ(source.distanceFilter, 2);
    // Arrives between the segments, in the preview. The next start() takes this last fix as the
    // first waypoint of its segment, so 47.3 is marked as a start and the way from 47.1 is not
    // counted.
    source.moveTo(47.3, 15);
    start();
    source.moveTo(47.4, 15);

    QList<std::pair<double, bool>> recorded;
    for (const LogbookWaypoint& waypoint : result.waypoints)
        recorded.append({waypoint.position.latitude, waypoint.start});
    EXPECT_EQ(recorded,
              (decltype(recorded){{47.0, true}, {47.1, false}, {47.3, true}, {47.4, false}}));
    // Only 47.0 to 47.1 and 47.3 to 47.4 count: 0.2 degrees of latitude at about 111.195 km per
    // degree give 22.239 km.
    EXPECT_NEAR(result.kilometers, 22.239, 0.001);
}

TEST_F(Recorder, DropsFixesAbroadAndRaisesTheAlarmOnlyWhileRecording) {
    recorder.startPreview();
    // This place lies in Germany, so the preview drops the fix too, but silently: the alarm needs
    // a running recording.
    source.moveTo(48.14, 11.58);
    source.listener({.latitude = 47, .accuracyMeters = 5});
    EXPECT_EQ(alarms, 0);
    start();
    source.moveTo(48.14, 11.58);
    EXPECT_EQ(alarms, 1);
    EXPECT_TRUE(result.waypoints.isEmpty() && result.previewWaypoints.isEmpty());
}

TEST_F(Recorder, AResetAbandonsAStart) {
    // Holds the permission open, so that the start is still loading when reset() runs. The late
    // yes must then neither begin a recording nor leave a listener on the source.
    const Completer<bool> permission;
    const Task<bool> started = recorder.startTracking([&] { return permission.task(); }, {});
    EXPECT_EQ(recorder.state(), loading);
    recorder.reset();
    permission.complete(true);
    EXPECT_FALSE(test::await(started));
    EXPECT_EQ(recorder.state(), initial);
    EXPECT_FALSE(source.listener);
}

TEST(NmeaStream, IsRecordedFromTheStandInsReceiver) {
    ManualClock clock;
    const stand_in::GpsReceiver receiver;
    const auto source = createSystemPositionSource();
    source->useNmeaStream(receiver.address());
    LogbookTrackingProvider recorder(*source);
    test::await(recorder.startTracking(granted, {}));
    // Each poll also moves the clock on by 100 ms, until a fix of the receiver has become a
    // waypoint.
    ASSERT_TRUE(test::waitUntil([&] {
        clock.advance(100ms);
        return !recorder.result().waypoints.isEmpty();
    }));
    const LogbookWaypoint& first = recorder.result().waypoints.front();
    EXPECT_LT(calculateDistanceKilometers(first.position, {47.15, 15.4}), 20);
    EXPECT_NEAR(first.accuracyMeters.value(), 6.4, 0.01);
    EXPECT_EQ(first.time.localDate(), clock.now().localDate());
}

TEST(NmeaStream, ThatCannotBeReachedCountsAsNoSource) {
    const auto source = createSystemPositionSource();
    source->useNmeaStream("socket://127.0.0.1:1");
    source->subscribe([](const PositionFix&) {});
    // The failed connection shows up only after a while, and only as a missing source; the
    // permission stays granted.
    EXPECT_TRUE(test::waitUntil([&] { return !source->isAvailable(); }));
    EXPECT_EQ(source->permission(), LocationPermission::granted);
}

/// Where the system keeps no permission for positions, as on Linux, an access error of its service
/// is no refusal that the user could lift: the PC has no source.
TEST(SystemPositions, AServiceThatIsNotThereCountsAsNoSourceRatherThanARefusal) {
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        GTEST_SKIP() << "Windows keeps a permission for positions";
    const auto source = createSystemPositionSource();
    bool located = false;
    source->subscribe([&](const PositionFix&) { located = true; });
    ASSERT_TRUE(test::waitUntil([&] { return located || !source->isAvailable(); }));
    if (located)
        GTEST_SKIP() << "this computer has a working position service";
    EXPECT_EQ(source->permission(), LocationPermission::granted);
    EXPECT_EQ(test::await(source->requestPermission()), LocationPermission::granted);
}

} // namespace
} // namespace quarn
