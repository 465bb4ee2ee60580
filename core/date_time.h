#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <compare>
#include <optional>

namespace quarn {

/// An instant to the microsecond, with a mark that says whether its wall clock is read in UTC or in
/// the computer's time zone. Comparisons look at the instant alone.
class DateTime {
public:
    /// The start of 1970, local.
    DateTime() = default;

    static DateTime fromMicroseconds(qint64 sinceEpoch, bool isUtc = false);
    /// Marked as UTC if `time` is in UTC, else as local.
    static DateTime fromQDateTime(const QDateTime& time);
    /// That wall-clock time in the computer's time zone.
    static DateTime local(QDate date, QTime time = QTime(0, 0));
    static DateTime utc(QDate date, QTime time = QTime(0, 0));
    /// That wall-clock time in Vienna, marked as UTC.
    static DateTime vienna(QDate date, QTime time = QTime(0, 0));
    /// The time of the current `Clock`.
    static DateTime now();

    /// Reads an ISO 8601 date or date-time. With a zone it is marked as UTC, without one as local.
    static std::optional<DateTime> tryParse(QStringView text);
    static std::optional<DateTime> tryParse(std::string_view text);
    /// In UTC, with milliseconds, and microseconds if there are any: "2024-03-01T07:30:00.000Z".
    QString toIso8601() const;

    qint64 microsecondsSinceEpoch() const { return m_microseconds; }
    qint64 millisecondsSinceEpoch() const;
    bool isUtc() const { return m_isUtc; }
    DateTime toUtc() const { return fromMicroseconds(m_microseconds, true); }
    DateTime toLocal() const { return fromMicroseconds(m_microseconds, false); }

    /// The wall clock as marked.
    QDateTime toQDateTime() const;
    /// The wall clock in Vienna, in which all dates of a driving school are shown.
    QDateTime toVienna() const;
    /// The calendar day in the computer's time zone, whatever the mark.
    QDate localDate() const;

    friend bool operator==(DateTime a, DateTime b) { return a.m_microseconds == b.m_microseconds; }
    friend auto operator<=>(DateTime a, DateTime b) {
        return a.m_microseconds <=> b.m_microseconds;
    }
    friend DateTime operator+(DateTime time, std::chrono::microseconds span) {
        return fromMicroseconds(time.m_microseconds + span.count(), time.m_isUtc);
    }
    friend DateTime operator-(DateTime time, std::chrono::microseconds span) {
        return time + -span;
    }
    friend std::chrono::microseconds operator-(DateTime a, DateTime b) {
        return std::chrono::microseconds(a.m_microseconds - b.m_microseconds);
    }

private:
    qint64 m_microseconds = 0;
    bool m_isUtc = false;
};

} // namespace quarn
