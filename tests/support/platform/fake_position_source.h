#pragma once

#include "app/platform/position_source.h"

namespace quarn::test {

/// A receiver that is wherever the test says.
class FakePositionSource : public PositionSource {
public:
    void useNmeaStream(const QString&) override {}
    bool isAvailable() const override { return available; }
    LocationPermission permission() const override { return status; }
    Task<LocationPermission> requestPermission() override { return readyTask(status = answer); }
    void openSettings() override { settingsOpened = true; }
    void subscribe(Listener given) override { listener = std::move(given); }
    void unsubscribe() override { listener = {}; }
    void setDistanceFilter(double meters) override { distanceFilter = meters; }

    /// Delivers an accurate fix of a moving car, if anybody listens.
    void moveTo(double latitude, double longitude) const {
        if (listener)
            listener({latitude, longitude, 5, 14, DateTime::now()});
    }

    bool available = true;
    LocationPermission status = LocationPermission::granted;
    /// What a request for the permission gets.
    LocationPermission answer = LocationPermission::granted;
    bool settingsOpened = false;
    double distanceFilter = 0;
    Listener listener;
};

} // namespace quarn::test
