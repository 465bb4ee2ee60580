#pragma once

#include "app/network/http_message.h"

#include <QString>
#include <QVariantList>

class QSqlQuery;

namespace quarn {

/// A write that the backend has not answered yet. It holds no token.
struct QueuedWrite {
    /// Rises with every entry, so it also gives their order.
    qint64 id = 0;
    QString account;
    QByteArray requestId;
    /// Method, path, query, body and offline policy; no headers.
    HttpRequest request;
    int replays = 0;
    /// How often a replay was answered with "not now".
    int deferrals = 0;
};

/// The offline queue's SQLite table. Every change outlives the process once its call returns.
/// A failing database is logged and never fails a request.
class QueueStore {
public:
    /// An answer takes some 460 bytes here, so this holds 140,000 of them: months of practice
    /// without a word from the backend.
    static constexpr qsizetype defaultCapacity = 64 << 20;

    /// Keeps the table in memory when `file` is empty or cannot be used. A damaged file is set
    /// aside. `capacity` is in bytes.
    explicit QueueStore(const QString& file, qsizetype capacity = defaultCapacity);
    ~QueueStore();
    Q_DISABLE_COPY_MOVE(QueueStore)

    /// Returns the new entry's id.
    qint64 append(const QueuedWrite& write);
    void saveCounters(const QueuedWrite& write);
    void remove(qint64 id);
    /// Removes the entries before `write` that have its account and path.
    void removeOlder(const QueuedWrite& write);
    void removeAll(const QString& account, const ApiPath& path);

    /// Whether the entries, with the room that the database needs around them, take up the
    /// capacity.
    bool isFull() const;
    qsizetype capacity() const { return m_capacity; }

    std::optional<QueuedWrite> oldestAfter(const QString& account, qint64 id) const;
    std::optional<QueuedWrite> newest(const QString& account, const ApiPath& path) const;
    /// Oldest first.
    std::vector<QueuedWrite> entries(const QString& account) const;

private:
    bool open(const QString& file);
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    std::vector<QueuedWrite> select(const QString& condition, const QVariantList& values) const;

    QString m_connection;
    qsizetype m_capacity;
};

} // namespace quarn
