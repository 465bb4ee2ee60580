#include "app/network/queue_store.h"

#include "core/files.h"
#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace quarn {
namespace {

constexpr char kInMemory[] = ":memory:";

constexpr char kSchema[] = R"(CREATE TABLE IF NOT EXISTS writes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account TEXT NOT NULL,
    request_id BLOB NOT NULL,
    method BLOB NOT NULL,
    path TEXT NOT NULL,
    query TEXT,
    body BLOB,
    persistent INTEGER NOT NULL,
    replays INTEGER NOT NULL DEFAULT 0,
    deferrals INTEGER NOT NULL DEFAULT 0))";

/// SQLite gives its journal files the permissions of the database.
void createForOwner(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile(path).open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

void setAside(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (QFile::exists(path + suffix))
            setAsideDamagedFile(path + suffix);
    }
}

QueuedWrite readRow(const QSqlQuery& row) {
    return {
        .id = row.value("id").toLongLong(),
        .account = row.value("account").toString(),
        .requestId = row.value("request_id").toByteArray(),
        .request = {.method = row.value("method").toByteArray(),
                    .path = row.value("path").toString(),
                    .query = row.value("query").toString(),
                    .body = row.value("body").toByteArray(),
                    .offline = row.value("persistent").toBool() ? Offline::persistent
                                                                : Offline::supported},
        .replays = row.value("replays").toInt(),
        .deferrals = row.value("deferrals").toInt(),
    };
}

std::optional<QueuedWrite> firstOf(const std::vector<QueuedWrite>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

} // namespace

QueueStore::QueueStore(const QString& file, qsizetype capacity)
    : m_connection(QUuid::createUuid().toString()), m_capacity(capacity) {
    QSqlDatabase::addDatabase("QSQLITE", m_connection);
    if (!file.isEmpty()) {
        if (open(file))
            return;
        setAside(file);
        if (open(file))
            return;
    }
    open(kInMemory);
}

QueueStore::~QueueStore() {
    QSqlDatabase::removeDatabase(m_connection);
}

bool QueueStore::open(const QString& file) {
    if (file != kInMemory)
        createForOwner(file);
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.setDatabaseName(file);
    const auto isIntact = [this] {
        QSqlQuery check = run("PRAGMA quick_check");
        return check.next() && check.value(0) == "ok";
    };
    // With a write-ahead log a commit survives a killed process without waiting for the disk.
    if (database.open() && isIntact() && run("PRAGMA journal_mode = WAL").isActive() &&
        run("PRAGMA synchronous = NORMAL").isActive() && run(kSchema).isActive())
        return true;
    database.close();
    return false;
}

qint64 QueueStore::append(const QueuedWrite& write) {
    const HttpRequest& request = write.request;
    return run("INSERT INTO writes (account, request_id, method, path, query, body, persistent) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {write.account, write.requestId, request.method, request.path.encoded(),
                request.query, request.body, request.offline == Offline::persistent})
        .lastInsertId()
        .toLongLong();
}

void QueueStore::saveCounters(const QueuedWrite& write) {
    run("UPDATE writes SET replays = ?, deferrals = ? WHERE id = ?",
        {write.replays, write.deferrals, write.id});
}

void QueueStore::remove(qint64 id) {
    run("DELETE FROM writes WHERE id = ?", {id});
}

void QueueStore::removeOlder(const QueuedWrite& write) {
    run("DELETE FROM writes WHERE account = ? AND path = ? AND id < ?",
        {write.account, write.request.path.encoded(), write.id});
}

void QueueStore::removeAll(const QString& account, const ApiPath& path) {
    run("DELETE FROM writes WHERE account = ? AND path = ?", {account, path.encoded()});
}

bool QueueStore::isFull() const {
    // Both are read from the database's header, however many entries there are.
    QSqlQuery pages = run("SELECT page_count - freelist_count, page_size FROM "
                          "pragma_page_count(), pragma_freelist_count(), pragma_page_size()");
    return pages.next() && pages.value(0).toLongLong() * pages.value(1).toLongLong() >= m_capacity;
}

std::optional<QueuedWrite> QueueStore::oldestAfter(const QString& account, qint64 id) const {
    return firstOf(select("account = ? AND id > ? ORDER BY id LIMIT 1", {account, id}));
}

std::optional<QueuedWrite> QueueStore::newest(const QString& account, const ApiPath& path) const {
    return firstOf(
        select("account = ? AND path = ? ORDER BY id DESC LIMIT 1", {account, path.encoded()}));
}

std::vector<QueuedWrite> QueueStore::entries(const QString& account) const {
    return select("account = ? ORDER BY id", {account});
}

QSqlQuery QueueStore::run(const QString& statement, const QVariantList& values) const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        logError("Offline queue: " + query.lastError().text());
    return query;
}

std::vector<QueuedWrite> QueueStore::select(const QString& condition,
                                            const QVariantList& values) const {
    std::vector<QueuedWrite> rows;
    QSqlQuery query = run("SELECT * FROM writes WHERE " + condition, values);
    while (query.next())
        rows.push_back(readRow(query));
    return rows;
}

} // namespace quarn
