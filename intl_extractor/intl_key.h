#pragma once

#include <QString>

namespace quarn {

/// A number from 1 to 2^30 - 1 that is the same for the same text on every computer.
quint32 stringHash(QStringView text);

/// The number of the catalogue row that a source text names, from 1 to 2^30 - 1. Blanks, tabs and
/// line feeds do not count, so a text can be wrapped differently and still find its row.
quint32 intlKeyNumber(QStringView source);

/// The key of that row as it is written: "t" and the number.
QString intlSanitizedKey(QStringView source);

} // namespace quarn
