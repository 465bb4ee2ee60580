#include "app/platform/devices/qr_scan.h"

#include <zbar.h>

#include <memory>

namespace quarn::devices {

std::optional<QString> readQrCode(const QImage& picture) {
    using namespace zbar;
    if (picture.isNull())
        return std::nullopt;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);

    const std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> scanner(
        zbar_image_scanner_create(), zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // Left to guess the encoding, zbar takes umlauts for Chinese.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);

    const std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> image(zbar_image_create(),
                                                                             zbar_image_destroy);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    // Qt pads its lines, which zbar can only be told as a wider picture of which a part counts.
    zbar_image_set_size(image.get(), grey.bytesPerLine(), grey.height());
    zbar_image_set_crop(image.get(), 0, 0, grey.width(), grey.height());
    zbar_image_set_data(image.get(), grey.constBits(), grey.sizeInBytes(), nullptr);
    zbar_scan_image(scanner.get(), image.get());

    const zbar_symbol_t* symbol = zbar_image_first_symbol(image.get());
    if (!symbol)
        return std::nullopt;
    return QString::fromUtf8(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
}

} // namespace quarn::devices
