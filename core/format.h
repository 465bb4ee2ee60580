#pragma once

#include <QDateTime>
#include <QString>

// The date formats show the wall clock that they are given; see `DateTime::toVienna`.
namespace quarn {

/// A fixed date pattern made of digits only.
struct DateFormat {
    QString format(const QDateTime& time) const { return time.toString(pattern); }
    QString format(QDate date) const { return date.toString(pattern); }

    QStringView pattern;
};

inline constexpr DateFormat kGermanDayFormat{u"dd.MM.yyyy"};
inline constexpr DateFormat kGermanDateFormat{u"dd.MM.yyyy HH:mm"};
inline constexpr DateFormat kTimeFormat{u"HH:mm"};

/// "1.50 KB"
QString formatBytes(qint64 bytes, int decimals);
/// "5. März 2025" for the locale "de".
QString formatDateToLocalString(const QDateTime& date, const QString& locale);
/// "09:30–10:15 Uhr", or "09:30 Uhr" when both read the same.
QString formatTimeRange(const QDateTime& start, const QDateTime& end);
/// "€ 1 234,50"
QString formatMoney(double amount);
/// Rounded to at most `decimals` places, without the zeros at the end: "2", "1,5", "1,05".
QString formatDecimal(double number, int decimals);

} // namespace quarn
