/*
 * Declares the QR reader, which yields nothing for a null picture or one without a code.
 */
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quarn::devices {

std::optional<QString> readQrCode(const QImage& picture);

} // namespace quarn::devices
