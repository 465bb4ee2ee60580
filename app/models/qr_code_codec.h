#pragma once

#include <QString>

namespace quarn {

/// Makes the payload of a QR code that the phone app or the school's scanners read.
struct QrCodeCodec {
    QString prefix;
    QString suffix;
    /// Shared with the scanning side; the build option QUARN_QR_KEY.
    QString key;

    static QrCodeCodec handoff();
    static QrCodeCodec identity();

    /// Throws if the key is empty.
    QString encode(const QString& text) const;
};

} // namespace quarn
