/*
 * Reads numbers as people type them and writes them back with the same marks. A text is tried as a
 * plain number, then with groups of three digits, then with the group mark standing for the
 * decimal one. The first match is rebuilt with a decimal point and converted. No pattern takes a
 * sign, so "-5" yields nothing, as does empty text.
 */
#include "core/typed_number.h"

#include "core/format.h"

#include <QRegularExpression>

#include <stdexcept>

namespace quarn {
namespace {

/// The three ways to write a number with `marks`. Each captures the whole part, and the decimal
/// part if there is one.
struct Readings {
    explicit Readings(NumberMarks marks) {
        const QString decimal = QRegularExpression::escape(QString(marks.decimal));
        const QString group = QRegularExpression::escape(QString(marks.group));
        // A first group with a leading zero ("0.500") means nothing that one would type.
        plain = QRegularExpression("^([0-9]+)(?:" + decimal + "([0-9]+))?$");
        grouped = QRegularExpression("^([1-9][0-9]{0,2}(?:" + group + "[0-9]{3})+)(?:" + decimal +
                                     "([0-9]+))?$");
        // One or two digits cannot be a group, so with '.' as group mark "2.5" is 2.5, while
        // "2.500" has already been read as 2500.
        groupAsDecimal = QRegularExpression("^([0-9]+)" + group + "([0-9]{1,2})$");
    }

    QRegularExpression plain;
    QRegularExpression grouped;
    QRegularExpression groupAsDecimal;
};

// The patterns are compiled once per pair of marks, at the first call. Any other pair throws,
// whatever the text.
const Readings& readingsFor(NumberMarks marks) {
    static const Readings comma(kDecimalComma);
    static const Readings point(kDecimalPoint);
    if (marks.decimal == kDecimalComma.decimal && marks.group == kDecimalComma.group)
        return comma;
    if (marks.decimal == kDecimalPoint.decimal && marks.group == kDecimalPoint.group)
        return point;
    throw std::invalid_argument("No number is written with these marks");
}

} // namespace

std::optional<TypedNumber> readTyped(QStringView text, NumberMarks marks) {
    const QString trimmed = text.trimmed().toString();
    const Readings& readings = readingsFor(marks);
    for (const QRegularExpression* pattern :
         {&readings.plain, &readings.grouped, &readings.groupAsDecimal}) {
        const QRegularExpressionMatch match = pattern->match(trimmed);
        if (!match.hasMatch())
            continue;
        QString digits = match.captured(1);
        // With '.' for groups and ',' for decimals, "1.234,5" is captured as "1.234" and "5", and
        // becomes "1234.5" with one decimal.
        if (pattern == &readings.grouped)
            digits.remove(marks.group);
        const QString decimals = match.captured(2);
        if (!decimals.isEmpty())
            digits += u'.' + decimals;
        bool isNumber = false;
        const double number = digits.toDouble(&isNumber);
        // The patterns admit only digits, but a number too large for a double still fails here.
        if (!isNumber)
            return std::nullopt;
        // The count keeps what the value loses: "2,50" gives 2.5 with two decimals.
        return TypedNumber{number, int(decimals.size())};
    }
    return std::nullopt;
}

std::optional<double> readTypedNumber(QStringView text, NumberMarks marks) {
    const std::optional<TypedNumber> typed = readTyped(text, marks);
    return typed ? std::optional(typed->value) : std::nullopt;
}

QString writeTypedNumber(double number, int decimals, NumberMarks marks) {
    // `formatDecimal` writes a decimal comma and no grouping.
    return formatDecimal(number, decimals).replace(u',', marks.decimal);
}

} // namespace quarn
