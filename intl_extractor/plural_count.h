#pragma once

#include <QStringView>
#include <QtGlobal>

#include <concepts>

namespace quarn {

/// What chooses the plural form of a text: a whole number, or a number exactly as the text shows
/// it. "1 Stunde" but "1,5 Stunden": the decimals that are shown count, as in the Unicode CLDR
/// rules, so a count must never be rounded apart from its figure.
class PluralCount {
public:
    template <std::integral Integer>
    // NOLINTNEXTLINE(google-explicit-constructor): a count reads as the number that it is.
    constexpr PluralCount(Integer count) : m_integer(magnitude(static_cast<qint64>(count))) {}

    /// A number as shown, such as "1", "1,5" or "-0.25"; a comma and a point both part the
    /// decimals, and spaces between thousands are ignored.
    static PluralCount shown(QStringView figures);

    /// The CLDR operands: the integer digits (without a sign), the number of decimals shown, and
    /// those decimals as a whole number.
    qint64 integerDigits() const { return m_integer; }
    int visibleDecimals() const { return m_visibleDecimals; }
    qint64 decimals() const { return m_decimals; }

    bool isZero() const { return m_integer == 0 && m_decimals == 0; }

private:
    PluralCount() = default;
    static constexpr qint64 magnitude(qint64 count) { return count < 0 ? -count : count; }

    qint64 m_integer = 0;
    int m_visibleDecimals = 0;
    qint64 m_decimals = 0;
};

} // namespace quarn
