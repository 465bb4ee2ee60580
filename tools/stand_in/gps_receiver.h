#pragma once

#include "core/clock.h"

#include <QPointF>
#include <QTcpServer>

namespace quarn::stand_in {

/// A GPS receiver on the loopback address. Each client is driven from Graz to Frohnleiten at about
/// 70 km/h, in NMEA sentences, one fix a second.
class GpsReceiver {
public:
    /// Port 0 picks a free one.
    explicit GpsReceiver(quint16 port = 0);

    /// The value for the setting NMEA_SOURCE.
    QString address() const;

private:
    QList<QPointF> m_way;
    QTcpServer m_server;
};

} // namespace quarn::stand_in
