#pragma once

#include <QImage>

namespace quarn {

/// The blurred preview that a blur hash encodes; a null image if the text is no blur hash.
QImage decodeBlurHash(QStringView hash, QSize size = {32, 32});

} // namespace quarn
