/*
 * Checks numbers as people type them, with either a comma or a point as the decimal mark and the
 * other one for grouping. Text that fits neither use is refused, not guessed at. Reading, counting
 * decimals and writing are also held against each other, so that they agree.
 */
#include "core/typed_number.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

/// The reading as text, "none" where the text reads as no number.
std::string read(const char* text, NumberMarks marks) {
    // Three fixed decimals keep large numbers out of exponent form and make the table easy to
    // compare.
    const std::optional<double> number = readTypedNumber(QString::fromUtf8(text), marks);
    return number ? QString::number(*number, 'f', 3).toStdString() : "none";
}

TEST(TypedNumber, ReadsAsTheLanguageWritesANumber) {
    struct Case {
        const char* text;
        const char* withDecimalComma;
        const char* withDecimalPoint;
    };
    // With a decimal comma, "1.000" is a group and means 1000, but "212.5" has only one digit
    // after the point, so the point is taken as the decimal mark. A group cannot follow a lone 0
    // or four digits, hence "none" for "0.500" and "1000.000". Blanks around the number are
    // accepted; signs, units, inner blanks and other scripts' digits are not.
    const Case cases[] = {
        {"1000", "1000.000", "1000.000"},
        {" 85561 ", "85561.000", "85561.000"},
        {"1.000", "1000.000", "1.000"},
        {"86.000", "86000.000", "86.000"},
        {"85.561", "85561.000", "85.561"},
        {"1.000.000", "1000000.000", "none"},
        {"1.000,5", "1000.500", "none"},
        {"1,000.5", "none", "1000.500"},
        {"1,000", "1.000", "1000.000"},
        {"212,5", "212.500", "212.500"},
        {"212.5", "212.500", "212.500"},
        {"212.55", "212.550", "212.550"},
        {"0,4", "0.400", "0.400"},
        {"12,345", "12.345", "12345.000"},
        // Neither a group of three nor a decimal part of one or two.
        {"1.0000", "none", "1.000"},
        {"1.00.000", "none", "none"},
        {"1000.000", "none", "1000.000"},
        {"0.500", "none", "0.500"},
        {"1.000.5", "none", "none"},
        {"212,5.3", "none", "none"},
        {"212,", "none", "none"},
        {",5", "none", "none"},
        {"", "none", "none"},
        {"-5", "none", "none"},
        {"5 km", "none", "none"},
        {"1 000", "none", "none"},
        {"٣", "none", "none"},
    };
    for (const auto& [text, withDecimalComma, withDecimalPoint] : cases) {
        EXPECT_EQ(read(text, kDecimalComma), withDecimalComma) << text;
        EXPECT_EQ(read(text, kDecimalPoint), withDecimalPoint) << text;
    }
}

TEST(TypedNumber, CountsTheDecimalsAsTheyAreTyped) {
    // Zeros at the end count as typed, so "0,40" has two decimals, while the digits of a group do
    // not, so "1.000" with a decimal comma has none.
    const std::tuple<const char*, NumberMarks, int> cases[] = {
        {"1.000,5", kDecimalComma, 1}, {"1.000", kDecimalComma, 0}, {"212.5", kDecimalComma, 1},
        {"212.55", kDecimalComma, 2},  {"0,40", kDecimalComma, 2},  {"85.561", kDecimalPoint, 3},
        {"1,000.5", kDecimalPoint, 1}, {"1,000", kDecimalPoint, 0}, {"7", kDecimalPoint, 0},
    };
    for (const auto& [text, marks, decimals] : cases) {
        const std::optional<TypedNumber> typed = readTyped(QString::fromUtf8(text), marks);
        ASSERT_TRUE(typed) << text;
        EXPECT_EQ(typed->decimals, decimals) << text;
        EXPECT_EQ(typed->value, readTypedNumber(QString::fromUtf8(text), marks)) << text;
    }
}

TEST(TypedNumber, WritesWhatItReadsBack) {
    // 999.999 has no exact binary form, so it checks that the text leads back to the very same
    // double.
    for (const double number : {0.0, 7.0, 212.5, 85561.125, 1000000.0, 999.999}) {
        for (const NumberMarks marks : {kDecimalComma, kDecimalPoint}) {
            const QString text = writeTypedNumber(number, 3, marks);
            EXPECT_EQ(readTypedNumber(text, marks), number) << text.toStdString();
        }
    }
    // Written without grouping, so the only mark in the text is the decimal one.
    EXPECT_EQ(writeTypedNumber(85561.125, 3, kDecimalComma), "85561,125");
    EXPECT_EQ(writeTypedNumber(85561.125, 3, kDecimalPoint), "85561.125");
}

} // namespace
} // namespace quarn
