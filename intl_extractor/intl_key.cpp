/*
 * Hashes a source text to the number of its catalogue row; a change to any step here would give
 * existing rows other numbers.
 */
#include "intl_extractor/intl_key.h"

namespace quarn {

// The one-at-a-time hash over UTF-16 code units.
quint32 stringHash(QStringView text) {
    quint32 hash = 0;
    for (const QChar unit : text) {
        hash += unit.unicode();
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    // Keeps the low 30 bits; a 0 then becomes 1, to stay in range.
    hash &= 0x3FFF'FFFF;
    return hash == 0 ? 1 : hash;
}

quint32 intlKeyNumber(QStringView source) {
    return stringHash(source.toString().remove(u' ').remove(u'\t').remove(u'\n'));
}

QString intlSanitizedKey(QStringView source) {
    return u't' + QString::number(intlKeyNumber(source));
}

} // namespace quarn
