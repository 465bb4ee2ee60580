#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace quarn {

/// One line of a table of opening hours.
struct OpeningHours {
    QString label;
    /// One digit for each day that the line covers, from 1 for Monday to 7.
    QString weekdays;
    /// "08:00 - 12:00", or "geschlossen".
    QString hours;
};

/// Reads "Mo - Do|1234|08:00 - 17:00;So|7|geschlossen".
QList<OpeningHours> parseOpeningHours(const QString& text);

/// The minute of the day that "HH:mm" names.
std::optional<int> parseTime(const QString& text);

/// Both ends count as open, and hours that cannot be read as closed.
bool isCurrentlyOpen(const QList<OpeningHours>& table, const QDateTime& now);

} // namespace quarn
