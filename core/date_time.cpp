/*
 * Converts between ISO 8601 text, Qt's dates and a count of microseconds since 1970. IsoReader
 * consumes the text from the front, so tryParse has to ask for date, time and offset in that
 * order, and it rejects a text with anything left over. Text with an offset is computed directly
 * in UTC, while text without one goes through QDateTime for the computer's time zone. QDateTime
 * counts only milliseconds, so conversions through it drop or separately carry the microseconds.
 */
#include "core/date_time.h"

#include "core/clock.h"

#include <QTimeZone>

namespace quarn {
namespace {

using std::chrono::microseconds;

constexpr qint64 kEpochJulianDay = 2'440'588;
constexpr qint64 kMicrosecondsPerDay = 86'400'000'000;
/// Keeps every instant, and the difference of any two, within 64 bits.
constexpr int kFarthestYear = 140'000;

const QTimeZone& viennaZone() {
    static const QTimeZone zone("Europe/Vienna");
    return zone;
}

// Rounds down where plain division rounds towards zero, so that instants before 1970 fall into the
// right day or millisecond: -1500 by 1000 gives -2, not -1. The divisor must be positive.
qint64 floorDivide(qint64 value, qint64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// QDate has no year 0, ISO 8601 has one.
QDate dateOfIsoYear(int year, int month, int day) {
    // Year 0 becomes -1 and year -4 becomes -5; toIso8601 adds the 1 back.
    return {year > 0 ? year : year - 1, month, day};
}

/// Reads an ISO 8601 text from left to right.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }

    bool skip(std::string_view anyOf) {
        if (atEnd() || anyOf.find(m_rest.front()) == std::string_view::npos)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    std::optional<QDate> date() {
        const int sign = readSign().value_or(1);
        const size_t run = digitsAhead();
        // Without dashes, the last four digits are month and day.
        const size_t yearDigits = run > 6 ? run - 4 : run;
        if (yearDigits < 4 || yearDigits > 6)
            return std::nullopt;
        // A run of digits this long was counted just above, so the number is there. "20240301" has
        // a run of 8 and leaves 4 for the year, "2024-03-01" has a run of 4 and is taken whole.
        const int year = *number(yearDigits);
        const auto month = twoDigitsAfter("-");
        const auto day = twoDigitsAfter("-");
        if (!month || !day || year > kFarthestYear)
            return std::nullopt;
        const QDate date = dateOfIsoYear(sign * year, *month, *day);
        return date.isValid() ? std::optional(date) : std::nullopt;
    }

    std::optional<microseconds> timeOfDay() {
        const auto hours = number(2);
        const int minutes = twoDigitsAfter(":").value_or(0);
        const auto seconds = twoDigitsAfter(":");
        // Hour 24 and second 60 pass, so the result can reach into the next day; the callers carry
        // it over.
        if (!hours || *hours > 24 || minutes > 59 || seconds.value_or(0) > 60)
            return std::nullopt;
        microseconds time = *hours * 1h + minutes * 1min + seconds.value_or(0) * 1s;
        if (seconds && skip(".,")) {
            if (digitsAhead() == 0)
                return std::nullopt;
            // The first digit counts 100,000 microseconds, so ".5" adds 500,000. From the seventh
            // digit on the weight is 0: further digits are consumed but add nothing.
            for (int weight = 100'000; const auto digit = number(1); weight /= 10)
                time += microseconds(*digit * weight);
        }
        return time;
    }

    std::optional<microseconds> offset() {
        skip(" ");
        if (skip("Zz"))
            return 0us;
        const auto sign = readSign();
        const auto hours = number(2);
        if (!sign || !hours)
            return std::nullopt;
        // East of Greenwich is positive, and tryParse subtracts the result: 07:30 at +01:00 is
        // 06:30 UTC.
        return *sign * (*hours * 1h + twoDigitsAfter(":").value_or(0) * 1min);
    }

private:
    size_t digitsAhead() const {
        size_t count = 0;
        while (count < m_rest.size() && m_rest[count] >= '0' && m_rest[count] <= '9')
            ++count;
        return count;
    }

    std::optional<int> number(size_t digits) {
        if (digitsAhead() < digits)
            return std::nullopt;
        int value = 0;
        for (const char digit : m_rest.substr(0, digits))
            value = value * 10 + (digit - '0');
        m_rest.remove_prefix(digits);
        return value;
    }

    // The separator may be missing, which admits both "07:30" and "0730". Without two digits after
    // it, the separator is put back, so a dangling one is left over and makes tryParse fail.
    std::optional<int> twoDigitsAfter(std::string_view optionalSeparator) {
        const std::string_view before = m_rest;
        skip(optionalSeparator);
        const auto value = number(2);
        if (!value)
            m_rest = before;
        return value;
    }

    std::optional<int> readSign() {
        if (skip("-"))
            return -1;
        return skip("+") ? std::optional(1) : std::nullopt;
    }

    std::string_view m_rest;
};

} // namespace

DateTime DateTime::fromMicroseconds(qint64 sinceEpoch, bool isUtc) {
    DateTime time;
    time.m_microseconds = sinceEpoch;
    time.m_isUtc = isUtc;
    return time;
}

DateTime DateTime::fromQDateTime(const QDateTime& time) {
    return fromMicroseconds(time.toMSecsSinceEpoch() * 1000, time.timeSpec() == Qt::UTC);
}

DateTime DateTime::local(QDate date, QTime time) {
    const QDateTime wallClock(date, time);
    // A time in the hour that a clock change skips is read as the same time after the change.
    return fromQDateTime(wallClock.isValid() ? wallClock : QDateTime(date, time.addSecs(3600)));
}

DateTime DateTime::utc(QDate date, QTime time) {
    const qint64 days = date.toJulianDay() - kEpochJulianDay;
    return fromMicroseconds(days * kMicrosecondsPerDay + time.msecsSinceStartOfDay() * 1000LL,
                            true);
}

DateTime DateTime::vienna(QDate date, QTime time) {
    // fromQDateTime marks a time in a named zone as local; toUtc changes only that mark, not the
    // instant.
    return fromQDateTime(QDateTime(date, time, viennaZone())).toUtc();
}

DateTime DateTime::now() {
    return Clock::current().now();
}

std::optional<DateTime> DateTime::tryParse(QStringView text) {
    // The reader only views its text, so the bytes need a variable that lives until parsing is
    // done.
    const QByteArray bytes = text.toUtf8();
    return tryParse(std::string_view(bytes.constData(), bytes.size()));
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    IsoReader reader(text);
    const auto date = reader.date();
    if (!date)
        return std::nullopt;
    if (reader.atEnd())
        return local(*date);

    const auto time = reader.skip("T ") ? reader.timeOfDay() : std::nullopt;
    if (!time)
        return std::nullopt;
    if (reader.atEnd()) {
        // Hour 24 moves to the next day: "2024-03-01T24:00" is read as midnight on 2 March. QTime
        // holds whole milliseconds, so the microseconds below them are added to the finished
        // instant.
        const QTime wallClock = QTime::fromMSecsSinceStartOfDay(int(*time % 24h / 1ms));
        return local(date->addDays(*time / 24h), wallClock) + *time % 1ms;
    }

    const auto offset = reader.offset();
    if (!offset || !reader.atEnd())
        return std::nullopt;
    return utc(*date) + *time - *offset;
}

QString DateTime::toIso8601() const {
    // Rounding down keeps the time of day from 0 to under 24 hours before 1970 too: -1 microsecond
    // is day -1 at 23:59:59.999999.
    const qint64 days = floorDivide(m_microseconds, kMicrosecondsPerDay);
    const microseconds time(m_microseconds - days * kMicrosecondsPerDay);
    const QDate date = QDate::fromJulianDay(days + kEpochJulianDay);
    const int year = date.year() > 0 ? date.year() : date.year() + 1;

    // Years beyond four digits get a sign and six digits, such as "+012024", a form that
    // IsoReader::date reads back.
    QString text =
        std::abs(year) > 9999 ? QString::asprintf("%+07d", year) : QString::asprintf("%.4d", year);
    text += QString::asprintf("-%02d-%02dT%02d:%02d:%02d.%03d", date.month(), date.day(),
                              int(time / 1h), int(time % 1h / 1min), int(time % 1min / 1s),
                              int(time % 1s / 1ms));
    if (time % 1ms != 0us)
        text += QString::asprintf("%03d", int(time % 1ms / 1us));
    return text + 'Z';
}

qint64 DateTime::millisecondsSinceEpoch() const {
    return floorDivide(m_microseconds, 1000);
}

QDateTime DateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(),
                                          m_isUtc ? Qt::UTC : Qt::LocalTime);
}

QDateTime DateTime::toVienna() const {
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), viennaZone());
}

QDate DateTime::localDate() const {
    return toLocal().toQDateTime().date();
}

} // namespace quarn
