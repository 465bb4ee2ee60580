#pragma once

#include "core/task.h"

#include <QByteArray>
#include <QString>

namespace quarn {

/// Where the bytes of a picture come from.
class PictureSource {
public:
    PictureSource() = default;

    /// Through the shared `ImageCacheManager`.
    static PictureSource network(const QString& url);
    /// A file that ships with the application, such as "assets/banner/banner_8_rocket.svg".
    static PictureSource asset(const QString& name);
    static PictureSource memory(const QByteArray& bytes);

    /// The same for two sources of the same picture.
    QString key() const;
    /// The bytes, if getting them takes no waiting. Empty for an asset that is missing.
    std::optional<QByteArray> localBytes() const;
    Task<QByteArray> bytes() const;
    /// Lets the next attempt fetch the picture anew.
    void discard() const;
    /// Whether it comes through the `ImageCacheManager`, so that another attempt may succeed.
    bool isNetwork() const { return m_kind == Kind::network; }

    bool operator==(const PictureSource&) const = default;

private:
    enum class Kind { network, asset, memory };

    PictureSource(Kind kind, QString name, QByteArray bytes = {});

    Kind m_kind = Kind::memory;
    QString m_name;
    QByteArray m_bytes;
};

} // namespace quarn
