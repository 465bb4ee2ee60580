/*
 * Takes the time from the `Clock` and converts between Vienna's calendar and UTC.
 */
#include "tools/stand_in/sample/dates.h"

#include "core/clock.h"

#include <QTimeZone>

namespace quarn::stand_in {

QDateTime now() {
    return QDateTime::fromMSecsSinceEpoch(Clock::current().now().millisecondsSinceEpoch(), Qt::UTC);
}

QDateTime dayFromToday(int days, QTime time) {
    static const QTimeZone vienna("Europe/Vienna");
    // The day is Vienna's: at 23:30 UTC in winter, today is already the next date.
    const QDate day = now().toTimeZone(vienna).date().addDays(days);
    return QDateTime(day, time.isValid() ? time : QTime(0, 0), vienna).toUTC();
}

QString isoText(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace quarn::stand_in
