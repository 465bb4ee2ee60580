#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace quarn {

/// Where the response cache keeps its bodies. It holds at most its capacity in bytes and drops
/// what was written longest ago.
class CacheStore {
public:
    /// Names an entry: what was asked for by whom, and in which language.
    struct Key {
        QString resource;
        QString language;
    };

    static std::unique_ptr<CacheStore> inMemory(qsizetype capacity);
    /// One file an entry, written in the background. A damaged file counts as missing. An entry
    /// that the disk refuses, as a full one does, stays in memory for the run and is written with
    /// the next one that it takes.
    static std::unique_ptr<CacheStore> inDirectory(const QString& directory, qsizetype capacity);

    virtual ~CacheStore() = default;

    virtual void write(const Key& key, const QByteArray& body) = 0;
    /// The body in the key's language, else the newest one in another: a start without network
    /// asks in the system's language, which need not be the one of the last visit.
    virtual std::optional<QByteArray> read(const Key& key) = 0;
    virtual void clear() = 0;
};

} // namespace quarn
