/*
 * Feeds any text to the decoder, which may refuse it with a null image but not return another
 * size.
 */
#include "ui/pictures/blur_hash.h"

#include "tests/fuzz/fuzzer.h"

void quarn::fuzz(const QByteArray& input) {
    constexpr QSize kSize(4, 3);
    const QImage preview = decodeBlurHash(QString::fromUtf8(input), kSize);
    require(preview.isNull() || preview.size() == kSize, "a preview has the size asked for");
}
