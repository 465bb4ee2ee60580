/*
 * Encodes a text as an image with one pixel for each module and paints it enlarged in the middle
 * of a white square. `build` does the encoding and the painter keeps the image, so painting again
 * does not encode again. If there is no code, the square stays white.
 */
#include "app/widgets/pictures/qr_code.h"

#include "intl_extractor/intl.h"
#include "ui/basic/box.h"
#include "ui/basic/effects.h"
#include "ui/layout/sizing.h"
#include "ui/theme/colors.h"

#include <QPainter>
#include <qrencode.h>

#include <cmath>

namespace quarn {
namespace {

void paintModules(QPainter& painter, QSizeF size, const QImage& modules) {
    if (modules.isNull())
        return;
    // Every module gets the same whole number of the screen's pixels, where there are enough.
    const double pixelsPerModule = size.width() * painter.deviceTransform().m11() / modules.width();
    // With 29 modules on 300 pixels, 10.34 for each is cut to 10 and the code takes up 290. Below
    // 3 the cut would cost too much, as 2.9 would shrink to 2, so the code then fills the area
    // unevenly.
    const QSizeF drawn =
        pixelsPerModule >= 3 ? size * std::floor(pixelsPerModule) / pixelsPerModule : size;
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
    painter.drawImage(QRectF(Alignment::center.position(drawn, size), drawn), modules);
}

} // namespace

QImage encodeQrCode(const QString& text) {
    // The library allocates the code, so its own function must free it. Version 0 leaves the
    // choice of the size to the library.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.toUtf8().constData(), 0, QR_ECLEVEL_L), QRcode_free);
    if (!code)
        return {};
    QImage modules(code->width, code->width, QImage::Format_Grayscale8);
    // Only the lowest bit of each byte says whether the module is black.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            modules.scanLine(y)[x] = code->data[y * code->width + x] & 1 ? 0 : 255;
    return modules;
}

Element QrCode::build(Context&) const {
    const auto painter = [modules = encodeQrCode(data)](QPainter& painter, QSizeF area) {
        paintModules(painter, area, modules);
    };
    return Semantics{{.role = Role::image, .name = intl("QR-Code")},
                     SizedBox{size, size,
                              AspectRatio{1, Box{.color = Colors::white,
                                                 .padding = padding,
                                                 .child = CustomPaint{.painter = painter}}}}};
}

} // namespace quarn
