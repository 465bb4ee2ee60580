/*
 * Turns a text into a QR payload: its UTF-8 bytes are shifted by a repeating key, written in the
 * URL-safe Base64 alphabet and set between the prefix and suffix of its kind.
 */
#include "app/models/qr_code_codec.h"

#include "core/failure.h"

namespace quarn {
namespace {

QByteArray vigenereEncrypt(QByteArray bytes, const QByteArray& key) {
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] + key[i % key.size()]);
    return bytes;
}

} // namespace

QrCodeCodec QrCodeCodec::handoff() {
    return {"QUARN_", "_HANDOFF", QUARN_QR_KEY};
}

QrCodeCodec QrCodeCodec::identity() {
    return {"QUARN_", "_ID", QUARN_QR_KEY};
}

QString QrCodeCodec::encode(const QString& text) const {
    // An empty key would make the shift take a remainder by zero.
    if (key.isEmpty())
        throw Failure("The key for QR codes is empty");
    const QByteArray scrambled = vigenereEncrypt(text.toUtf8(), key.toUtf8());
    return prefix + scrambled.toBase64(QByteArray::Base64UrlEncoding) + suffix;
}

} // namespace quarn
