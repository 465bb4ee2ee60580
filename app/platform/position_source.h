#pragma once

#include "core/date_time.h"
#include "core/notifier.h"
#include "core/task.h"

#include <functional>
#include <memory>
#include <optional>

namespace quarn {

/// One measurement of where the computer is. A receiver may leave out any part of it.
struct PositionFix {
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> accuracyMeters;
    std::optional<double> metersPerSecond;
    std::optional<DateTime> time;
};

enum class LocationPermission { granted, notGranted, permanentlyDenied };

/// Where positions come from, about once a second and also while the window is in the background.
/// Notifies when `isAvailable` may have changed.
class PositionSource : public Notifier {
public:
    using Listener = std::function<void(const PositionFix&)>;

    /// Takes the positions from "socket://host:port", "serial:COM3" or a file, in place of the
    /// system's service.
    virtual void useNmeaStream(const QString& address) = 0;
    /// False if the last subscription found no source, or its source has failed.
    virtual bool isAvailable() const = 0;

    virtual LocationPermission permission() const = 0;
    virtual Task<LocationPermission> requestPermission() = 0;
    /// The system's page on which the user can allow access to the position.
    virtual void openSettings() = 0;

    /// There is one subscription at most; a new one takes the place of the old.
    virtual void subscribe(Listener listener) = 0;
    virtual void unsubscribe() = 0;
    /// Leaves out fixes that are closer than this to the one delivered last.
    virtual void setDistanceFilter(double meters) = 0;
};

/// Qt Positioning starts only with the first subscription.
std::unique_ptr<PositionSource> createSystemPositionSource();

} // namespace quarn
