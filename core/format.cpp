/*
 * Builds display texts for sizes, dates, times and numbers. QString::number writes a point and no
 * grouping whatever the locale, so the comma and the spaces are put in afterwards.
 */
#include "core/format.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace quarn {

QString formatBytes(qint64 bytes, int decimals) {
    static constexpr std::array units{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < 1)
        return "0 Bytes";
    size_t unit = 0;
    auto amount = static_cast<double>(bytes);
    // 1536 is divided once and gives 1.5 and "KB". A 64-bit count stays below 8 EB, so the index
    // never leaves the table.
    for (; amount >= 1024; amount /= 1024)
        ++unit;
    return QString::number(amount, 'f', decimals) + ' ' + units.at(unit);
}

QString formatDateToLocalString(const QDateTime& date, const QString& locale) {
    return QLocale(locale).toString(date, u"d. MMMM yyyy");
}

QString formatTimeRange(const QDateTime& start, const QDateTime& end) {
    const QString from = kTimeFormat.format(start);
    const QString to = kTimeFormat.format(end);
    return (from == to ? from : from + "–" + to) + " Uhr";
}

QString formatMoney(double amount) {
    // Matches a digit with a multiple of three digits after it, up to a non-digit: "1234567,50"
    // becomes "1 234 567,50".
    static const QRegularExpression beforeThousands(R"((\d)(?=(\d{3})+(?!\d)))");
    return "€ " +
           QString::number(amount, 'f', 2).replace('.', ',').replace(beforeThousands, "\\1 ");
}

QString formatDecimal(double number, int decimals) {
    QString text = QString::number(number, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // What rounds to nothing has no sign.
    if (text == "-0")
        text = "0";
    return text.replace('.', ',');
}

} // namespace quarn
