#include "app/platform/position_source.h"

#include "app/platform/device_module.h"
#include "core/log.h"

#include <QDesktopServices>
#include <QOperatingSystemVersion>
#include <QUrl>

namespace quarn {
namespace {

constexpr int kIntervalMilliseconds = 1000;
/// NMEA tells only how the satellites' geometry multiplies a receiver's error; this is that error,
/// for a usual receiver. Without it no fix would have an accuracy.
constexpr double kRangeErrorMeters = 4;

/// Whether the system lets the user allow or refuse access to the position, on a page of its own.
bool keepsLocationPermission() {
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

PositionFix toFix(const devices::Fix& fix) {
    return {.latitude = fix.latitude,
            .longitude = fix.longitude,
            .accuracyMeters = fix.accuracyMeters,
            .metersPerSecond = fix.metersPerSecond,
            .time = DateTime::fromQDateTime(fix.time).toLocal()};
}

class SystemPositionSource : public PositionSource {
    void useNmeaStream(const QString& address) override { m_nmeaAddress = address; }
    bool isAvailable() const override { return !m_failed; }

    LocationPermission permission() const override {
        return m_refused ? LocationPermission::permanentlyDenied : LocationPermission::granted;
    }

    /// A desktop cannot be asked. Its refusal is told once, so that the next attempt finds out
    /// whether the user has changed the setting.
    Task<LocationPermission> requestPermission() override {
        const LocationPermission answer = permission();
        m_refused = false;
        return readyTask(answer);
    }

    void openSettings() override {
        if (keepsLocationPermission())
            QDesktopServices::openUrl(QUrl("ms-settings:privacy-location"));
    }

    void subscribe(Listener listener) override {
        unsubscribe();
        m_listener = std::move(listener);
        m_module = deviceModule();
        if (m_module)
            m_feed = m_module->createPositionFeed(
                {.nmeaAddress = m_nmeaAddress,
                 .rangeErrorMeters = kRangeErrorMeters,
                 .intervalMilliseconds = kIntervalMilliseconds,
                 .onFix = [this](const devices::Fix& fix) { deliver(fix); },
                 .onError = [this](devices::PositionError error,
                                   int code) { handleError(error, code); }});
        setFailed(!m_feed);
        if (m_feed)
            m_feed->start();
    }

    void unsubscribe() override {
        m_lastDelivered.reset();
        m_feed.reset();
    }

    void setDistanceFilter(double meters) override { m_distanceFilter = meters; }

    void deliver(const devices::Fix& fix) {
        setFailed(false);
        if (m_lastDelivered &&
            m_module->distanceInMeters(m_lastDelivered->first, m_lastDelivered->second,
                                       fix.latitude, fix.longitude) < m_distanceFilter)
            return;
        m_lastDelivered.emplace(fix.latitude, fix.longitude);
        m_listener(toFix(fix));
    }

    void handleError(devices::PositionError error, int code) {
        // Silence is what a tunnel sounds like.
        if (error == devices::PositionError::timeout)
            return;
        logWarning(QString("The position source has failed with error %1").arg(code));
        // Elsewhere an access error means that no service answered, as on a Linux PC without
        // one: that is a missing source, and nothing that the user could allow.
        m_refused = error == devices::PositionError::access && m_nmeaAddress.isEmpty() &&
                    keepsLocationPermission();
        setFailed(true);
    }

    void setFailed(bool failed) {
        if (std::exchange(m_failed, failed) != failed)
            notifyListeners();
    }

    QString m_nmeaAddress;
    const devices::Module* m_module = nullptr;
    std::unique_ptr<devices::PositionFeed> m_feed;
    Listener m_listener;
    /// Latitude and longitude.
    std::optional<std::pair<double, double>> m_lastDelivered;
    double m_distanceFilter = 0;
    bool m_failed = false;
    bool m_refused = false;
};

} // namespace

std::unique_ptr<PositionSource> createSystemPositionSource() {
    return std::make_unique<SystemPositionSource>();
}

} // namespace quarn
