/*
 * Reads hexadecimal colours. Both public readers strip the text in their own way and leave the
 * check of length and digits to fromHexDigits.
 */
#include "app/models/extensions/color_texts.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr QRgb pinkAccent = 0xFFFF4081;

bool isHexDigit(QChar character) {
    return QStringView(u"0123456789abcdefABCDEF").contains(character);
}

std::optional<QColor> fromHexDigits(const QString& digits) {
    if ((digits.size() != 6 && digits.size() != 8) || !std::ranges::all_of(digits, isHexDigit))
        return std::nullopt;
    const QRgb value = digits.toUInt(nullptr, 16);
    // Six digits carry no alpha and give an opaque colour; eight start with it, so 801E90FF is
    // about half transparent.
    return digits.size() == 6 ? QColor::fromRgb(value) : QColor::fromRgba(value);
}

} // namespace

std::optional<QColor> parseColor(const std::optional<QString>& text) {
    QString digits = text.value_or(QString());
    // "0x1E90FF" keeps its 0, which makes seven digits and thus no colour.
    digits.removeIf([](QChar character) { return !isHexDigit(character); });
    return fromHexDigits(digits);
}

QColor hexToColor(QString text) {
    return fromHexDigits(text.remove(u'#')).value_or(QColor::fromRgba(pinkAccent));
}

} // namespace quarn
