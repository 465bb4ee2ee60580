/*
 * Turns Qt's position sources into a `PositionFeed` that reports through the two callbacks of its
 * request. `createPositionFeed` picks the source and hands it to a `SystemPositionFeed`, which
 * owns it from then on. Signals of the source are converted by `toFix` and `errorOf` before they
 * reach the callbacks. Nothing is asked of the source until `start` is called.
 */
#include "app/platform/devices/position_feed.h"

#include <QNmeaPositionInfoSource>

namespace quarn::devices {
namespace {

Fix toFix(const QGeoPositionInfo& info) {
    // An attribute that the source did not report becomes an empty optional, so that a missing
    // speed is not taken for a speed of 0.
    const auto attribute = [&info](QGeoPositionInfo::Attribute name) {
        return info.hasAttribute(name) ? std::optional(info.attribute(name)) : std::nullopt;
    };
    return {.latitude = info.coordinate().latitude(),
            .longitude = info.coordinate().longitude(),
            .accuracyMeters = attribute(QGeoPositionInfo::HorizontalAccuracy),
            .metersPerSecond = attribute(QGeoPositionInfo::GroundSpeed),
            .time = info.timestamp()};
}

PositionError errorOf(QGeoPositionInfoSource::Error error) {
    switch (error) {
    case QGeoPositionInfoSource::UpdateTimeoutError: return PositionError::timeout;
    case QGeoPositionInfoSource::AccessError: return PositionError::access;
    // Further kinds are folded together here; the callback also gets Qt's own number, which still
    // tells them apart.
    default: return PositionError::other;
    }
}

class SystemPositionFeed : public PositionFeed {
public:
    SystemPositionFeed(QGeoPositionInfoSource* source, PositionRequest request)
        : m_source(source), m_request(std::move(request)) {
        QObject::connect(m_source, &QGeoPositionInfoSource::positionUpdated, &m_context,
                         [this](const QGeoPositionInfo& info) {
                             // Qt calls an info valid only if both its coordinate and its
                             // timestamp are, so `onFix` can rely on both.
                             if (!info.isValid())
                                 return;
                             // By a copy, since the callback may destroy this.
                             const auto onFix = m_request.onFix;
                             onFix(toFix(info));
                         });
        QObject::connect(m_source, &QGeoPositionInfoSource::errorOccurred, &m_context,
                         [this](QGeoPositionInfoSource::Error error) {
                             const auto onError = m_request.onError;
                             onError(errorOf(error), int(error));
                         });
    }

    void start() override {
        m_source->setPreferredPositioningMethods(
            QGeoPositionInfoSource::SatellitePositioningMethods);
        m_source->setUpdateInterval(m_request.intervalMilliseconds);
        m_source->startUpdates();
    }

    /// Later, since this may be destroyed by one of the source's own signals.
    ~SystemPositionFeed() override {
        // The callbacks are cut off first, so nothing that the source still emits while it stops
        // can reach a half-destroyed feed.
        QObject::disconnect(m_source, nullptr, &m_context, nullptr);
        m_source->stopUpdates();
        m_source->deleteLater();
    }

private:
    QGeoPositionInfoSource* m_source;
    PositionRequest m_request;
    // Declared last and so destroyed first, which ends the connections while `m_request` still
    // exists.
    QObject m_context;
};

} // namespace

std::unique_ptr<PositionFeed> createPositionFeed(PositionRequest request) {
    QGeoPositionInfoSource* const source =
        request.nmeaAddress.isEmpty()
            ? QGeoPositionInfoSource::createDefaultSource(nullptr)
            : QGeoPositionInfoSource::createSource("nmea", {{"nmea.source", request.nmeaAddress}},
                                                   nullptr);
    // Qt returns null where no plugin offers a source, and the caller then gets null instead of a
    // feed.
    if (!source)
        return nullptr;
    // An NMEA source estimates accuracy from this error; while it is unset, Qt gives none and
    // `accuracyMeters` stays empty. For other sources the cast yields null and the value goes
    // unused.
    if (auto* const nmea = qobject_cast<QNmeaPositionInfoSource*>(source))
        nmea->setUserEquivalentRangeError(request.rangeErrorMeters);
    return std::make_unique<SystemPositionFeed>(source, std::move(request));
}

// Measures along the surface of a sphere, without regard to height: one degree of latitude comes
// to about 111 km. A latitude beyond 90 or a longitude beyond 180 degrees makes the coordinate
// invalid, and the result is then 0.
double distanceInMeters(double fromLatitude, double fromLongitude, double toLatitude,
                        double toLongitude) {
    return QGeoCoordinate(fromLatitude, fromLongitude)
        .distanceTo(QGeoCoordinate(toLatitude, toLongitude));
}

} // namespace quarn::devices
