/*
 * Inflates a gzip asset completely in memory and decodes it, with broken compression and invalid
 * UTF-8 ending in the same Failure.
 */
#include "app/geo/gzip_asset.h"

#include "core/failure.h"
#include "core/paths.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <zlib.h>

namespace quarn {
namespace {

std::optional<QByteArray> gunzip(QByteArray packed) {
    constexpr int gzipHeader = 16;
    // Added to the window bits, this makes zlib expect a gzip header and trailer instead of its
    // own.
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + gzipHeader) != Z_OK)
        return std::nullopt;
    const auto cleanUp = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    QByteArray bytes;
    std::array<char, 32'768> chunk{};
    int status = Z_OK;
    // When the input ends too early, inflate makes no progress and returns Z_BUF_ERROR. That ends
    // the loop without Z_STREAM_END, so a truncated asset is not taken for a whole one.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), std::ssize(chunk) - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(bytes) : std::nullopt;
}

} // namespace

QString readGzipAsset(const QString& name) {
    const auto bytes = gunzip(readAsset(name));
    QStringDecoder decode(QStringDecoder::Utf8);
    // Converting to QString is what runs the decoder, so hasError has a meaning only after this
    // line.
    const QString text = decode(bytes.value_or(""));
    if (!bytes || decode.hasError())
        throw Failure(name + " is not gzip-compressed UTF-8 text");
    return text;
}

} // namespace quarn
