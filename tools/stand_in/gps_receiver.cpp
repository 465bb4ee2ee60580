/*
 * Writes a made-up drive as NMEA sentences to each client that connects over TCP. The way is
 * computed once, and every connection gets a Drive of its own that starts at the beginning and
 * sends one point per tick of the Clock. A Drive belongs to its socket, so a disconnect ends it.
 */
#include "tools/stand_in/gps_receiver.h"

#include "core/failure.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/sample/drives.h"

#include <QTcpSocket>

namespace quarn::stand_in {
namespace {

constexpr double kMetersPerSecond = 19;
constexpr double kKnotsPerMeterPerSecond = 1.944;

// The checksum is the XOR of the characters between "$" and "*", written as two hexadecimal
// digits.
QByteArray sentence(const QString& fields) {
    char checksum = 0;
    for (const char character : fields.toLatin1())
        checksum ^= character;
    return '$' + fields.toLatin1() + '*' + QByteArray(1, checksum).toHex().toUpper() + "\r\n";
}

/// NMEA writes 47.5° as 4730.
double degreesAndMinutes(double degrees) {
    return std::floor(degrees) * 100 + (degrees - std::floor(degrees)) * 60;
}

QByteArray fixAt(QPointF point) {
    const QDateTime time = now().toUTC();
    const QString clock = time.toString("HHmmss.zzz");
    // Latitude is y and has two digits for the degrees, longitude is x and has three, hence the
    // different widths: 47.5 becomes 4730.0000 and 15.25 becomes 01515.0000. The fixed N and E
    // suit only positive coordinates.
    const QString place = QString::asprintf("%09.4f,N,%010.4f,E", degreesAndMinutes(point.y()),
                                            degreesAndMinutes(point.x()));
    const QString knots = QString::number(kMetersPerSecond * kKnotsPerMeterPerSecond, 'f', 1);
    // Both sentences carry the same time and place, so a reader can take them as one fix.
    return sentence(QString("GPRMC,%1,A,%2,%3,,%4,,")
                        .arg(clock, place, knots, time.toString("ddMMyy"))) +
           sentence(QString("GPGGA,%1,%2,1,09,0.8,365.0,M,47.0,M,,").arg(clock, place));
}

/// Lasts as long as its socket.
class Drive : public QObject {
public:
    Drive(QTcpSocket& socket, QList<QPointF> way) : QObject(&socket) {
        // The way is copied and the position lives in the lambda, so drives do not affect each
        // other. Past the end, value() falls back to the last point and the car stands there,
        // still sending.
        m_timer = Clock::current().every(1s, [&socket, way, next = qsizetype(0)]() mutable {
            socket.write(fixAt(way.value(next++, way.back())));
        });
    }

private:
    Timer m_timer;
};

} // namespace

GpsReceiver::GpsReceiver(quint16 port)
    : m_way(wayThrough({"Graz", "Gratkorn", "Peggau", "Frohnleiten"}, kMetersPerSecond)) {
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw Failure("The GPS receiver cannot listen: " + m_server.errorString());
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* const socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is its parent and deletes it.
            new Drive(*socket, m_way);
        }
    });
}

QString GpsReceiver::address() const {
    // Asks the server for its port, since a requested port of 0 is replaced by a real one on
    // listening.
    return QString("socket://127.0.0.1:%1").arg(m_server.serverPort());
}

} // namespace quarn::stand_in
