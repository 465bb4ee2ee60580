#pragma once

#include <QString>

#include <optional>

// Numbers as a person types them: with the decimal mark of their language, and perhaps with
// thousands grouped. Unlike `QLocale`, a reading never takes the one mark for the other where
// that would make another number.

namespace quarn {

/// How a language writes a number.
struct NumberMarks {
    QChar decimal;
    /// Groups thousands, and only thousands: "1.000.000" in German.
    QChar group;
};

/// German, Croatian and Slovenian: "1.000,5".
inline constexpr NumberMarks kDecimalComma{u',', u'.'};
/// English: "1,000.5".
inline constexpr NumberMarks kDecimalPoint{u'.', u','};

/// A number as it was typed.
struct TypedNumber {
    double value = 0;
    /// The digits after the decimal mark: 1 for "1.000,5", 0 for "1.000".
    int decimals = 0;
};

/// The number that `text` writes, or nothing where it reads as none. Besides the digits there may
/// be thousands in groups of three with a decimal part after them ("85.561", "1.000,5" with
/// `kDecimalComma`), or one decimal mark ("212,5"). The group mark followed by one or two digits
/// alone is read as a decimal mark too ("212.5"). Anything else, such as "1,000.5" or "0.500" with
/// `kDecimalComma`, "1.0000" or a sign, is no number. Spaces around it do not count.
std::optional<TypedNumber> readTyped(QStringView text, NumberMarks marks);
/// The value of `readTyped`.
std::optional<double> readTypedNumber(QStringView text, NumberMarks marks);

/// `number` rounded to at most `decimals` places, without the zeros at the end and without
/// grouping, so that `readTypedNumber` gives it back: "85561,5" with `kDecimalComma`.
QString writeTypedNumber(double number, int decimals, NumberMarks marks);

} // namespace quarn
