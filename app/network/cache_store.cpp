/*
 * Stores response bodies within a byte capacity, either in a list in memory or as one file an
 * entry. Both stores drop the oldest entries first, and both fall back to another language of the
 * same resource when reading. The directory store hands its writes to a pool with one thread.
 * Reading, clearing and writing held entries wait for that thread first, which lets them share the
 * list of refused entries without a lock.
 */
#include "app/network/cache_store.h"

#include "core/files.h"
#include "core/held_for_file.h"
#include "core/log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <deque>

namespace quarn {
namespace {

class MemoryStore final : public CacheStore {
public:
    explicit MemoryStore(qsizetype capacity) : m_capacity(capacity) {}

    void write(const Key& key, const QByteArray& body) override {
        // The older body of the same key goes first, so a key has one entry at most and its size
        // is not counted twice.
        std::erase_if(m_newestFirst, [&](const Entry& entry) {
            return entry.key.resource == key.resource && entry.key.language == key.language;
        });
        m_newestFirst.push_front({key, body});
        qsizetype total = 0;
        // The running total goes from newest to oldest. With a capacity of 10 and bodies of 6, 3
        // and 4 bytes the totals are 6, 9 and 13, so the third is dropped. A new body larger than
        // the capacity pushes out everything, itself included.
        std::erase_if(m_newestFirst, [&](const Entry& entry) {
            total += entry.body.size();
            return total > m_capacity;
        });
    }

    std::optional<QByteArray> read(const Key& key) override {
        std::optional<QByteArray> found;
        for (const Entry& entry : m_newestFirst) {
            // The first match is the newest in any language and serves as the fallback; a later
            // entry replaces it only if its language is the one asked for.
            if (entry.key.resource == key.resource &&
                (!found || entry.key.language == key.language))
                found = entry.body;
        }
        return found;
    }

    void clear() override { m_newestFirst.clear(); }

private:
    struct Entry {
        Key key;
        QByteArray body;
    };

    qsizetype m_capacity;
    std::deque<Entry> m_newestFirst;
};

constexpr auto kDigestAlgorithm = QCryptographicHash::Sha1;

QByteArray digest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, kDigestAlgorithm);
}

/// A file holds the digest of its body, then the body.
std::optional<QByteArray> readEntry(const QString& path) {
    const QByteArray file = readFile(path).value_or(QByteArray());
    const int digestLength = QCryptographicHash::hashLength(kDigestAlgorithm);
    const QByteArray body = file.mid(digestLength);
    // A missing file reads as empty, and an empty text never equals a digest, so it yields
    // nothing. A file that holds only the digest of an empty body is a valid entry.
    return digest(body) == file.left(digestLength) ? std::optional(body) : std::nullopt;
}

class DirectoryStore final : public CacheStore, public HeldForFile {
public:
    DirectoryStore(QString directory, qsizetype capacity)
        : HeldForFile(Content::offlineCopies),
          m_directory(std::move(directory)),
          m_capacity(capacity) {
        // One thread keeps the writes in order.
        m_writer.setMaxThreadCount(1);
    }

    void write(const Key& key, const QByteArray& body) override {
        // The path and the body are captured by value, because the job may run after the caller's
        // key and body are gone.
        m_writer.start([this, path = pathOf(key), body] {
            // An older refused body for this path must go before the attempt. Otherwise
            // writeUnwritten would later put it over the newer file.
            std::erase_if(m_unwritten, [&](const Unwritten& entry) { return entry.path == path; });
            if (!writeFileAtomically(path, digest(body) + body)) {
                logWarning("Could not write to the response cache in " + m_directory +
                           ", so memory keeps the answer");
                keepUnwritten({path, body});
                return;
            }
            // There is room again, so what was refused follows.
            writeUnwritten();
            trim();
        });
    }

    bool writeHeld() override {
        m_writer.waitForDone();
        // The writer is idle and only this thread starts it, so the entries are this thread's.
        writeUnwritten();
        return m_unwritten.empty();
    }

    std::optional<QByteArray> read(const Key& key) override {
        // A write queued just before has to be on disk or in m_unwritten before either is
        // searched.
        m_writer.waitForDone();
        const QString path = pathOf(key);
        const QString stem = m_directory + u'/' + stemOf(key);
        // What the disk refused is newer than any of its files.
        const auto unwritten = [this](const auto& matches) -> std::optional<QByteArray> {
            const auto found = std::ranges::find_if(m_unwritten, matches);
            return found == m_unwritten.end() ? std::nullopt : std::optional(found->body);
        };
        // The search goes from exact to approximate: the asked language among the refused entries,
        // then its file, then another language among the refused entries, then the newest readable
        // file of the resource.
        if (auto body = unwritten([&](const Unwritten& entry) { return entry.path == path; }))
            return body;
        if (auto body = readEntry(path))
            return body;
        if (auto body = unwritten(
                [&](const Unwritten& entry) { return entry.path.startsWith(stem + u'-'); }))
            return body;
        // The pattern also matches the file tried above, which merely fails to read again. A
        // damaged file is skipped in favour of the next older one.
        for (const QFileInfo& file : newestFirst(stemOf(key) + u'*')) {
            if (auto body = readEntry(file.filePath()))
                return body;
        }
        return std::nullopt;
    }

    void clear() override {
        // Jobs still queued are discarded, then the running one is awaited. In the other order all
        // of them would be written first, and without the wait a job could create a file after the
        // removal.
        m_writer.clear();
        m_writer.waitForDone();
        m_unwritten.clear();
        QDir(m_directory).removeRecursively();
    }

private:
    static QString stemOf(const Key& key) {
        // The digest turns any resource into 40 hex digits, so the name has a fixed length and no
        // character that a path could misread.
        return QString::fromLatin1(digest(key.resource.toUtf8()).toHex());
    }

    QString pathOf(const Key& key) const {
        // The language is written in hex as well: "de" gives a name that ends in "-6465". The dash
        // separates it from the stem, which read uses to find other languages.
        return m_directory + u'/' + stemOf(key) + u'-' + key.language.toUtf8().toHex();
    }

    QFileInfoList newestFirst(const QString& pattern) const {
        // QDir::Time sorts by modification time, latest first. The age of an entry is therefore
        // that of its file, with no index to maintain.
        return QDir(m_directory).entryInfoList({pattern}, QDir::Files, QDir::Time);
    }

    struct Unwritten {
        QString path;
        QByteArray body;
    };

    /// Oldest first.
    void writeUnwritten() {
        // Going down from the back keeps the file times in the order of the original writes.
        // Erasing at an index shifts only the higher ones, which have been visited already.
        for (auto at = std::ssize(m_unwritten) - 1; at >= 0; --at) {
            const Unwritten& entry = m_unwritten[at];
            if (writeFileAtomically(entry.path, digest(entry.body) + entry.body))
                m_unwritten.erase(m_unwritten.begin() + at);
        }
    }

    /// Within the capacity, like the files.
    void keepUnwritten(Unwritten entry) {
        // The entry joins at the front because the total below counts from there, so the oldest
        // refused bodies are given up first.
        m_unwritten.push_front(std::move(entry));
        qsizetype total = 0;
        std::erase_if(m_unwritten, [&](const Unwritten& kept) {
            total += kept.body.size();
            return total > m_capacity;
        });
    }

    void trim() const {
        qint64 total = 0;
        for (const QFileInfo& file : newestFirst("*")) {
            // File sizes include the digest of 20 bytes, so a body of 100 bytes counts as 120 here
            // but as 100 in the memory lists.
            total += file.size();
            if (total > m_capacity)
                QFile::remove(file.filePath());
        }
    }

    const QString m_directory;
    const qsizetype m_capacity;
    /// The entries that the disk refused, newest first. Only the writer touches them, and `read`
    /// once it has waited for the writer: both run one at a time.
    std::deque<Unwritten> m_unwritten;
    // Declared last: its destructor waits for the writes, which use the members above.
    QThreadPool m_writer;
};

} // namespace

std::unique_ptr<CacheStore> CacheStore::inMemory(qsizetype capacity) {
    return std::make_unique<MemoryStore>(capacity);
}

std::unique_ptr<CacheStore> CacheStore::inDirectory(const QString& directory, qsizetype capacity) {
    return std::make_unique<DirectoryStore>(directory, capacity);
}

} // namespace quarn
