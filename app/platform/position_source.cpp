#include "app/platform/position_source.h"

#include "core/log.h"

#include <QDesktopServices>
#include <QNmeaPositionInfoSource>
#include <QOperatingSystemVersion>
#include <QUrl>

namespace quarn {
namespace {

constexpr int kIntervalMilliseconds = 1000;
/// NMEA tells only how the satellites' geometry multiplies a receiver's error; this is that error,
/// for a usual receiver. Without it no fix would have an accuracy.
constexpr double kRangeErrorMeters = 4;

PositionFix toFix(const QGeoPositionInfo& info) {
    const auto attribute = [&info](QGeoPositionInfo::Attribute name) {
        return info.hasAttribute(name) ? std::optional(info.attribute(name)) : std::nullopt;
    };
    return {.latitude = info.coordinate().latitude(),
            .longitude = info.coordinate().longitude(),
            .accuracyMeters = attribute(QGeoPositionInfo::HorizontalAccuracy),
            .metersPerSecond = attribute(QGeoPositionInfo::GroundSpeed),
            .time = DateTime::fromQDateTime(info.timestamp()).toLocal()};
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
        if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
            QDesktopServices::openUrl(QUrl("ms-settings:privacy-location"));
    }

    void subscribe(Listener listener) override {
        unsubscribe();
        m_listener = std::move(listener);
        m_source = createSource();
        setFailed(!m_source);
        if (!m_source)
            return;
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo& info) { deliver(info); });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) { handleError(error); });
        m_source->setPreferredPositioningMethods(
            QGeoPositionInfoSource::SatellitePositioningMethods);
        m_source->setUpdateInterval(kIntervalMilliseconds);
        m_source->startUpdates();
    }

    void unsubscribe() override {
        m_lastDelivered = {};
        if (QGeoPositionInfoSource* const source = std::exchange(m_source, nullptr)) {
            source->disconnect(this);
            source->stopUpdates();
            source->deleteLater();
        }
    }

    void setDistanceFilter(double meters) override { m_distanceFilter = meters; }

    QGeoPositionInfoSource* createSource() {
        QGeoPositionInfoSource* const source =
            m_nmeaAddress.isEmpty() ? QGeoPositionInfoSource::createDefaultSource(this)
                                    : QGeoPositionInfoSource::createSource(
                                          "nmea", {{"nmea.source", m_nmeaAddress}}, this);
        if (auto* const nmea = qobject_cast<QNmeaPositionInfoSource*>(source))
            nmea->setUserEquivalentRangeError(kRangeErrorMeters);
        return source;
    }

    void deliver(const QGeoPositionInfo& info) {
        if (!info.isValid())
            return;
        setFailed(false);
        if (m_lastDelivered.isValid() &&
            m_lastDelivered.distanceTo(info.coordinate()) < m_distanceFilter)
            return;
        m_lastDelivered = info.coordinate();
        m_listener(toFix(info));
    }

    void handleError(QGeoPositionInfoSource::Error error) {
        // Silence is what a tunnel sounds like.
        if (error == QGeoPositionInfoSource::UpdateTimeoutError)
            return;
        logWarning(QString("The position source has failed with error %1").arg(int(error)));
        m_refused = error == QGeoPositionInfoSource::AccessError && m_nmeaAddress.isEmpty();
        setFailed(true);
    }

    void setFailed(bool failed) {
        if (std::exchange(m_failed, failed) != failed)
            notifyListeners();
    }

    QString m_nmeaAddress;
    QGeoPositionInfoSource* m_source = nullptr;
    Listener m_listener;
    QGeoCoordinate m_lastDelivered;
    double m_distanceFilter = 0;
    bool m_failed = false;
    bool m_refused = false;
};

} // namespace

std::unique_ptr<PositionSource> createSystemPositionSource() {
    return std::make_unique<SystemPositionSource>();
}

} // namespace quarn
