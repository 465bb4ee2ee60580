/*
 * Decodes a picture on a worker, finds the smallest rectangle around all pixels that differ from
 * the top left one, and encodes that part as PNG.
 */
#include "ui/pictures/image_transform.h"

#include "ui/pictures/image_codec.h"

namespace quarn {
namespace {

QRect drawnArea(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

Task<std::optional<QByteArray>> cropTransparentSpace(QByteArray picture) {
    return runOnWorker([picture]() -> std::optional<QByteArray> {
        // The scan reads each pixel as a 32-bit QRgb, which this format guarantees; alpha counts
        // in the comparison.
        const QImage image = decodeImage(picture).convertToFormat(QImage::Format_ARGB32);
        const QRect area = image.isNull() ? QRect() : drawnArea(image);
        if (area.isEmpty())
            return std::nullopt;
        return encodeImage(image.copy(area), "png");
    });
}

} // namespace quarn
