/*
 * Turns position fixes into the waypoints of a logbook trip, first as a preview and then as a
 * recording. Each fix passes `maybeAddWaypoint`, which filters by quality and distance, and then
 * `accept`, which waits for the border check and files the point by the current state. `reset`
 * raises `m_generation`, and whatever was waiting at that moment gives up when it resumes.
 */
#include "app/provider/logbook_tracking_provider.h"

#include "app/geo/austrian_border.h"
#include "app/platform/platform.h"
#include "app/platform/position_source.h"
#include "app/provider/settings.h"
#include "app/provider/stores.h"

namespace quarn {

using enum LogbookTrackingState;

LogbookTrackingProvider::LogbookTrackingProvider(Stores& stores)
    : LogbookTrackingProvider(stores.platform().positions) {
    m_source.useNmeaStream(Settings::nmeaSource.value());
}

LogbookTrackingProvider::LogbookTrackingProvider(PositionSource& source) : m_source(source) {
    m_source.listen(this, [this] { notifyListeners(); });
}

LogbookTrackingProvider::~LogbookTrackingProvider() {
    m_source.unsubscribe();
}

bool LogbookTrackingProvider::hasPositionSource() const {
    return m_source.isAvailable();
}

bool LogbookTrackingProvider::startPreview() {
    // The permission is only looked up here, never asked for; `startTracking` leaves asking to its
    // caller's function.
    if ((m_state != initial && m_state != stopped) ||
        m_source.permission() != LocationPermission::granted)
        return false;
    subscribe();
    setState(preview);
    return true;
}

Task<bool> LogbookTrackingProvider::startTracking(std::function<Task<bool>()> checkPermissions,
                                                  std::function<void()> onLeftAustria) {
    // Stored before the state is tested, so a call during a recording still replaces the alarm
    // although it yields false.
    m_onLeftAustria = std::move(onLeftAustria);
    if (m_state == tracking || m_state == loading)
        co_return false;
    setState(loading);
    const int generation = m_generation;
    const bool permitted = co_await checkPermissions();
    // After a `reset` the state is no longer this call's to change, so it leaves without touching
    // it.
    if (generation != m_generation)
        co_return false;
    if (!permitted) {
        setState(initial);
        co_return false;
    }
    // The recording starts at the last known place, stamped with the present time, instead of
    // waiting for the next fix.
    if (!m_result.previewWaypoints.isEmpty()) {
        LogbookWaypoint here = m_result.previewWaypoints.back();
        here.start = true;
        here.time = DateTime::now();
        m_result.addWaypoint(here);
    }
    setState(tracking);
    subscribe();
    co_return true;
}

void LogbookTrackingProvider::stopTracking() {
    if (m_state != tracking)
        return;
    const QList<LogbookWaypoint>& recorded = m_result.waypoints;
    // The end of the trip becomes preview, from which a later `startTracking` can take its first
    // point. `last` must not be asked for more than there is, so a trip of one waypoint hands over
    // just one.
    for (const LogbookWaypoint& waypoint : recorded.last(std::min<qsizetype>(2, recorded.size())))
        m_result.addPreviewWaypoint(waypoint);
    setState(stopped);
}

void LogbookTrackingProvider::reset() {
    ++m_generation;
    m_source.unsubscribe();
    m_subscribed = false;
    m_result = {};
    m_lastAccepted.reset();
    setState(initial);
}

/// A source that has failed gets another chance, since a receiver may have been plugged in.
void LogbookTrackingProvider::subscribe() {
    // The first call subscribes. Later ones do so again only if the source is unavailable, so
    // going from preview to recording keeps the running subscription.
    if (!std::exchange(m_subscribed, true) || !m_source.isAvailable())
        m_source.subscribe([this](const PositionFix& fix) { maybeAddWaypoint(fix); });
}

void LogbookTrackingProvider::setState(LogbookTrackingState state) {
    m_state = state;
    // `isTracking` depends on the state, so the state has to be set first.
    m_source.setDistanceFilter(isTracking() ? kRecordingDistanceMeters : kPreviewDistanceMeters);
    notifyListeners();
}

void LogbookTrackingProvider::maybeAddWaypoint(const PositionFix& fix) {
    if (!fix.latitude || !fix.longitude)
        return;
    const MeasuredPosition measured{
        {*fix.latitude, *fix.longitude}, fix.accuracyMeters, fix.metersPerSecond};
    if (!acceptsFix(measured, m_lastAccepted,
                    isTracking() ? kRecordingDistanceMeters : kPreviewDistanceMeters))
        return;
    launch(accept(measured, {.start = !m_lastAccepted,
                             .position = measured.position,
                             .accuracyMeters = fix.accuracyMeters,
                             .time = fix.time.value_or(DateTime::now())}));
}

Task<> LogbookTrackingProvider::accept(MeasuredPosition fix, LogbookWaypoint waypoint) {
    const int generation = m_generation;
    const bool inAustria = co_await AustrianBorder::isPointInAustria(fix.position);
    if (generation != m_generation)
        co_return;
    if (!inAustria) {
        // The copy keeps the function alive even if it starts or resets tracking and so replaces
        // the member while it runs.
        if (const auto alarm = m_onLeftAustria; alarm && isTracking())
            alarm();
        co_return;
    }
    if (isTracking())
        m_result.addWaypoint(waypoint);
    else
        m_result.addPreviewWaypoint(waypoint);
    // Set only for points inside Austria, so the next fix is compared with the last one that was
    // kept.
    m_lastAccepted = fix;
    notifyListeners();
}

} // namespace quarn
