#include "intl_extractor/intl_key.h"

namespace quarn {

// The one-at-a-time hash over UTF-16 code units.
quint32 intlKeyNumber(QStringView source) {
    quint32 hash = 0;
    for (const QChar unit : source) {
        if (unit == u' ' || unit == u'\t' || unit == u'\n') {
            continue;
        }
        hash += unit.unicode();
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    hash &= 0x3FFF'FFFF;
    return hash == 0 ? 1 : hash;
}

QString intlSanitizedKey(QStringView source) {
    return u't' + QString::number(intlKeyNumber(source));
}

} // namespace quarn
