#pragma once

#include "app/geo/fix_filter.h"
#include "app/provider/logbook_tracking_result.h"
#include "core/notifier.h"
#include "core/task.h"

namespace quarn {

class PositionSource;
class Stores;
struct PositionFix;

enum class LogbookTrackingState {
    initial,
    /// Follows the position without recording it.
    preview,
    /// Asks for the permission to record.
    loading,
    tracking,
    /// Keeps the recorded drive, and follows the position as in the preview.
    stopped,
};

/// The drive recorder: turns the fixes of the position source into a drive. A recording lasts from
/// one `reset` to the next, and each resumption begins a new segment.
class LogbookTrackingProvider : public Notifier {
public:
    explicit LogbookTrackingProvider(Stores& stores);
    explicit LogbookTrackingProvider(PositionSource& source);
    ~LogbookTrackingProvider() override;

    LogbookTrackingState state() const { return m_state; }
    bool isTracking() const { return m_state == LogbookTrackingState::tracking; }
    const LogbookTrackingResult& result() const { return m_result; }
    bool hasPositionSource() const;
    /// Counts the resets, so that whoever made one can tell whether the recording is still theirs.
    int generation() const { return m_generation; }

    /// Both tell whether they have started. `onLeftAustria` is called for a fix beyond the border
    /// while recording, and is expected to stop the recording.
    bool startPreview();
    Task<bool> startTracking(std::function<Task<bool>()> checkPermissions,
                             std::function<void()> onLeftAustria);
    void stopTracking();
    /// Drops the recording, and abandons a start that is under way.
    void reset();

private:
    void subscribe();
    void setState(LogbookTrackingState state);
    void maybeAddWaypoint(const PositionFix& fix);
    Task<> accept(MeasuredPosition fix, LogbookWaypoint waypoint);

    PositionSource& m_source;
    LogbookTrackingState m_state = LogbookTrackingState::initial;
    LogbookTrackingResult m_result;
    std::optional<MeasuredPosition> m_lastAccepted;
    std::function<void()> m_onLeftAustria;
    bool m_subscribed = false;
    int m_generation = 0;
};

} // namespace quarn
