/*
 * Reads a compact table of opening hours and tells whether a given moment falls into it, by
 * comparing minutes of the day.
 */
#include "app/screens/homepage/drivingschool_tab/contact/opening_hours.h"

#include <QStringList>

namespace quarn {

QList<OpeningHours> parseOpeningHours(const QString& text) {
    QList<OpeningHours> table;
    for (const QString& line : text.split(';')) {
        // A line without exactly three parts is dropped, so an empty text gives an empty table.
        if (const QStringList parts = line.trimmed().split('|'); parts.size() == 3)
            table.append({parts[0], parts[1], parts[2]});
    }
    return table;
}

std::optional<int> parseTime(const QString& text) {
    const QStringList parts = text.split(':');
    bool hasHours = false;
    bool hasMinutes = false;
    // "08:30" gives 8 * 60 + 30 = 510.
    const int minutes =
        parts.value(0).toShort(&hasHours) * 60 + parts.value(1).toShort(&hasMinutes);
    return parts.size() == 2 && hasHours && hasMinutes ? std::optional(minutes) : std::nullopt;
}

bool isCurrentlyOpen(const QList<OpeningHours>& table, const QDateTime& now) {
    const int minute = now.time().hour() * 60 + now.time().minute();
    for (const OpeningHours& line : table) {
        if (!line.weekdays.contains(QString::number(now.date().dayOfWeek())))
            continue;
        const QStringList ends = line.hours.split(" - ");
        const std::optional<int> start = parseTime(ends.value(0));
        const std::optional<int> end = parseTime(ends.value(1));
        // The first line that covers the weekday decides. On a Wednesday "1234" contains "3", and
        // with "08:00 - 17:00" 17:00 is minute 1020 and still open, 17:01 is not. "geschlossen"
        // has no second end.
        return ends.size() == 2 && start && end && *start <= minute && minute <= *end;
    }
    return false;
}

} // namespace quarn
