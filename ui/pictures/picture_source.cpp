/*
 * Holds where a picture's bytes come from and derives its cache key and the bytes from that.
 * Assets and memory answer at once, while a network picture is fetched from the shared image cache
 * and discarded there under its URL.
 */
#include "ui/pictures/picture_source.h"

#include "core/files.h"
#include "core/paths.h"
#include "ui/pictures/image_cache.h"

#include <QCryptographicHash>

namespace quarn {

PictureSource::PictureSource(Kind kind, QString name, QByteArray bytes)
    : m_kind(kind), m_name(std::move(name)), m_bytes(std::move(bytes)) {}

PictureSource PictureSource::network(const QString& url) {
    return {Kind::network, url};
}

PictureSource PictureSource::asset(const QString& name) {
    return {Kind::asset, name};
}

PictureSource PictureSource::memory(const QByteArray& bytes) {
    return {Kind::memory, {}, bytes};
}

QString PictureSource::key() const {
    if (m_kind == Kind::memory)
        return QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha1).toHex();
    // The prefix keeps an asset and a URL of the same text from sharing a key.
    return (m_kind == Kind::asset ? "asset " : "network ") + m_name;
}

std::optional<QByteArray> PictureSource::localBytes() const {
    if (m_kind == Kind::network)
        return std::nullopt;
    // An asset that cannot be read gives empty bytes, not nullopt, which `bytes()` would take as
    // the sign to fetch its name as a URL.
    return m_kind == Kind::asset ? readFile(assetPath(m_name)).value_or(QByteArray()) : m_bytes;
}

Task<QByteArray> PictureSource::bytes() const {
    if (const std::optional<QByteArray> bytes = localBytes())
        return readyTask(*bytes);
    return ImageCacheManager::instance().fetch(m_name);
}

void PictureSource::discard() const {
    if (m_kind == Kind::network)
        ImageCacheManager::instance().remove(m_name);
}

} // namespace quarn
