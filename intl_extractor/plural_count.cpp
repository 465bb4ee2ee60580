#include "intl_extractor/plural_count.h"

namespace quarn {
namespace {

/// Only the last digits matter to a plural rule, so a long number may overflow harmlessly.
constexpr qint64 kKeptDigits = 1'000'000'000'000;

} // namespace

PluralCount PluralCount::shown(QStringView figures) {
    PluralCount count;
    bool inDecimals = false;
    for (const QChar character : figures) {
        if (character == u',' || character == u'.') {
            inDecimals = true;
        } else if (character.isDigit()) {
            const int digit = character.digitValue();
            if (inDecimals) {
                count.m_decimals = (count.m_decimals * 10 + digit) % kKeptDigits;
                ++count.m_visibleDecimals;
            } else {
                count.m_integer = (count.m_integer * 10 + digit) % kKeptDigits;
            }
        }
    }
    return count;
}

} // namespace quarn
