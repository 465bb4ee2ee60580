/*
 * Keeps queued writes in one SQLite table, and in memory whatever that table refuses. The public
 * methods that change entries first call storeHeld(), which retries refused deletions, then held
 * entries from the lowest id up, then warnings. Reads of entries go through select(), which lays
 * m_held over the rows and hides the ids in m_unremoved. The constructor opens the file, salvages
 * a damaged one or else sets m_detached, after which insert() calls attach() to try the file
 * again. Inserts and deletions run inside counted(), which keeps the number of rows in the file's
 * header in step with m_stored.
 */
#include "app/network/queue_store.h"

#include "app/network/table_salvage.h"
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
// Must equal the number of columns in kSchema; readRow() reads them by position, 0 to 9.
constexpr int kColumns = 10;
/// Marks a file whose header counts its entries (`PRAGMA user_version`), so that a damaged one
/// tells how many could not be read. Older files lack the mark.
constexpr quint32 kCountingFile = 0x51756575;

// AUTOINCREMENT makes SQLite remember the greatest id in sqlite_sequence even after its row is
// deleted, which newestId() relies on. An existing table is left as it is, so a column added here
// would not appear in older files.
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

/// The warnings of lost writes that the learner has not yet confirmed. Made with the first, so
/// that a file without any keeps its layout.
constexpr char kWarningsSchema[] = R"(CREATE TABLE IF NOT EXISTS warnings (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    count INTEGER NOT NULL))";
// Column 0 is the id, 1 the kind and 2 the count; setAside() reads the last two by these
// positions.
constexpr int kWarningColumns = 3;

/// SQLite's primary result codes that say that the file's content makes no sense.
bool isDamage(const QSqlError& error) {
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    // A code that is empty or not a number becomes 0, which counts as no damage.
    const int code = error.nativeErrorCode().toInt();
    return code == kCorrupt || code == kNotADatabase;
}

// The file stores the enum's number, so reordering QueueWarning::Kind would change the meaning of
// stored warnings. As declared, 2 gives lostWhenFull and 3 gives unrecovered; 0, 1 or text gives
// nothing, since only losses are kept in the file.
std::optional<QueueWarning> readWarning(const QVariant& kind, const QVariant& count) {
    using enum QueueWarning::Kind;
    bool isNumber = false;
    const int value = kind.toInt(&isNumber);
    for (const auto known : {lostWhenFull, unrecovered}) {
        if (isNumber && value == int(known))
            return QueueWarning{.kind = known, .count = count.toInt()};
    }
    return std::nullopt;
}

/// SQLite gives its journal files the permissions of the database. Where the file cannot be
/// made, opening it says why.
void createForOwner(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    // NewOnly fails where the file exists, so its content and permissions stay untouched. SQLite
    // takes the empty new file as an empty database.
    QFile(path).open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

/// `column` gives the values in the order of the schema.
QueuedWrite readRow(const std::function<QVariant(int)>& column) {
    // select() asks for `SELECT *`, so these positions must follow kSchema. A null column turns
    // into an empty value, 0 or false.
    return {
        .id = column(0).toLongLong(),
        .account = column(1).toString(),
        .requestId = column(2).toByteArray(),
        .request = {.method = column(3).toByteArray(),
                    .path = column(4).toString(),
                    .query = column(5).toString(),
                    .body = column(6).toByteArray(),
                    .offline = column(7).toBool() ? Offline::persistent : Offline::supported},
        .replays = column(8).toInt(),
        .deferrals = column(9).toInt(),
    };
}

/// What an entry takes in memory, about as much as in the file.
qsizetype footprint(const QueuedWrite& write) {
    // The counters are not part of the sum, so changing them in a held entry leaves m_heldBytes
    // right. Strings count 2 bytes a character: an account of 5, a request id of 16, a method of
    // 4, a path of 10, no query and a body of 100 give 64 + 10 + 16 + 4 + 20 + 0 + 100 = 214.
    constexpr qsizetype kFixed = 64;
    return kFixed + write.account.size() * 2 + write.requestId.size() +
           write.request.method.size() + write.request.path.encoded().size() * 2 +
           write.request.query.size() * 2 + write.request.body.size();
}

/// A row of a damaged file that is still whole is a write that can be sent.
std::optional<QueuedWrite> readSalvaged(const SalvagedTable::Row& row) {
    // SQLite stores an INTEGER PRIMARY KEY as the row's own id and leaves null in its column, so
    // column 0 has to come from row.id.
    const QueuedWrite write = readRow(
        [&row](int column) { return column == 0 ? QVariant(row.id) : row.columns.at(column); });
    // Query and body may be empty in a valid write, so they are not tested.
    if (write.account.isEmpty() || write.requestId.isEmpty() || write.request.method.isEmpty() ||
        write.request.path.encoded().isEmpty())
        return std::nullopt;
    return write;
}

std::optional<QueuedWrite> firstOf(const std::vector<QueuedWrite>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

} // namespace

QueueStore::QueueStore(const QString& file, qsizetype capacity)
    : HeldForFile(Content::unsentWrites),
      m_connection(QUuid::createUuid().toString()),
      m_capacity(capacity) {
    // The connection has a random name of its own, so several stores do not share one. Methods
    // look it up by name and keep no QSqlDatabase member, since removeDatabase() in the destructor
    // expects no copy to be in use.
    QSqlDatabase::addDatabase("QSQLITE", m_connection);
    std::vector<QueuedWrite> salvaged;
    std::vector<QueueWarning> warnings;
    Opening opening = file.isEmpty() ? Opening::unusable : open(file);
    // After a successful setAside() the path is free, so the second open() starts a new file
    // there.
    if (opening == Opening::damaged)
        opening = setAside(file, salvaged, warnings) ? open(file) : Opening::unusable;
    if (opening != Opening::ready) {
        if (!file.isEmpty()) {
            // Nothing was damaged, so nothing is set aside: the file may well be whole.
            logError(QString("Offline queue: cannot use %1 (%2), so memory holds what is queued "
                             "until it can")
                         .arg(QFileInfo(file).fileName(), m_lastError));
            m_detached = true;
            m_file = file;
        }
        // Queries still need the tables, so a database in memory stands in. While detached,
        // insert() puts nothing into it; with an empty file name it is the real store and takes
        // the entries.
        open(kInMemory);
    }
    m_nextId = newestId() + 1;
    // Salvaged entries keep their ids and so their order. The next id must pass them even where
    // the database refuses them: ids 4 and 9 raise it from 1 to 5 and then to 10.
    for (const QueuedWrite& write : salvaged) {
        store(write);
        m_nextId = std::max(m_nextId, write.id + 1);
    }
    for (const QueueWarning& warning : warnings)
        keepWarning(warning);
}

QueueStore::~QueueStore() {
    QSqlDatabase::removeDatabase(m_connection);
}

bool QueueStore::setAside(const QString& file, std::vector<QueuedWrite>& salvaged,
                          std::vector<QueueWarning>& warnings) {
    // Both tables have to be read before the file is moved away below.
    const SalvagedTable table = salvageTable(file, "writes", kColumns);
    for (const SalvagedTable::Row& row : salvageTable(file, "warnings", kWarningColumns).rows) {
        if (const auto warning = readWarning(row.columns.value(1), row.columns.value(2)))
            warnings.push_back(*warning);
    }
    for (const SalvagedTable::Row& row : table.rows) {
        if (const auto write = readSalvaged(row))
            salvaged.push_back(*write);
        else
            ++m_unrecovered;
    }
    // An unknown loss outweighs the rows counted so far, as adding to kUncounted would give a
    // meaningless number.
    m_unrecovered = table.lostUncounted ? kUncounted : m_unrecovered + table.lost;
    // The header's count of entries tells how many are gone where whole pages are.
    if (const auto header = table.applicationIdAndVersion;
        header && header->first == kCountingFile && header->second >= salvaged.size())
        m_unrecovered = std::max(m_unrecovered, int(header->second - salvaged.size()));
    if (m_unrecovered != 0 || !salvaged.empty()) {
        logWarning(QString("Offline queue: read %1 entries of a damaged file back, %2 could not be")
                       .arg(salvaged.size())
                       .arg(m_unrecovered == kUncounted ? QString("an unknown number")
                                                        : QString::number(m_unrecovered)));
    }
    QSqlDatabase::database(m_connection, false).close();
    if (QFile::exists(file) && !setAsideDamagedFile(file))
        return false;
    // A log left beside the new file would be played into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // A companion that can be neither set aside nor removed makes the whole step fail, so no
        // new file is opened beside it.
        const QString companion = file + suffix;
        if (QFile::exists(companion) && !setAsideDamagedFile(companion) &&
            !QFile::remove(companion))
            return false;
    }
    return true;
}

// The connection must be closed on entry, since a new database name takes effect only when it is
// opened. On any result but `ready` it is closed again.
QueueStore::Opening QueueStore::open(const QString& file) {
    if (file != kInMemory)
        createForOwner(file);
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    database.setDatabaseName(file);
    if (!database.open()) {
        m_lastError = database.lastError().text();
        return Opening::unusable;
    }
    // run() sets this flag only when a statement fails, so a value left from an earlier file would
    // make this one look damaged.
    m_lastWasDamage = false;
    QSqlQuery check = run("PRAGMA quick_check");
    const bool isRead = check.isActive();
    // An intact file yields a single row with "ok"; a failed statement yields none, and next() is
    // then false.
    const bool isIntact = check.next() && check.value(0) == "ok";
    // Ends the read, which would otherwise still be open when the connection closes or the journal
    // mode changes.
    check.finish();
    if (!isIntact) {
        // A file that could not even be read, as one that could not be made, is not damaged.
        const bool isDamaged = isRead || m_lastWasDamage;
        if (isDamaged)
            m_lastError = "damaged";
        database.close();
        return isDamaged ? Opening::damaged : Opening::unusable;
    }
    // With a write-ahead log a commit survives a killed process without waiting for the disk.
    const bool isReady = run("PRAGMA journal_mode = WAL").isActive() &&
                         run("PRAGMA synchronous = NORMAL").isActive() && run(kSchema).isActive() &&
                         limitSize();
    if (!isReady) {
        database.close();
        return m_lastWasDamage ? Opening::damaged : Opening::unusable;
    }
    // Only once the statements above are done, since a commit waits for every one. A file that
    // takes no mark yet, as on a full disk, is still read; the mark follows with a later change.
    m_counting = startCounting();
    return Opening::ready;
}

bool QueueStore::attach() {
    QSqlDatabase::database(m_connection, false).close();
    if (open(m_file) == Opening::ready) {
        // Memory has handed out ids of its own, which must not meet those of the file.
        const qint64 newestInFile = newestId();
        const qint64 oldestHeld = m_held.empty() ? m_nextId : m_held.begin()->first;
        // With ids 1 to 3 held, a new file, whose newest id is 0, passes; a file that has handed
        // out id 8 does not.
        if (newestInFile < oldestHeld) {
            logWarning("Offline queue: " + QFileInfo(m_file).fileName() + " can be used now");
            m_detached = false;
            return true;
        }
        logError("Offline queue: " + QFileInfo(m_file).fileName() +
                 " holds entries of its own, so memory keeps the others for this run");
        // An empty m_file stops further attempts: insert() then refuses at once, and entries stay
        // held.
        m_file.clear();
        QSqlDatabase::database(m_connection, false).close();
    }
    open(kInMemory);
    return false;
}

qint64 QueueStore::newestId() const {
    // The sequence covers deleted rows: after entries 1 to 7 are gone, max(id) is null but the
    // sequence still says 7, so the next id is 8. Each part needs its coalesce, as SQLite's max()
    // of several values is null when one of them is.
    QSqlQuery last = run("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = "
                         "'writes'), 0), coalesce((SELECT max(id) FROM writes), 0))");
    return last.next() ? last.value(0).toLongLong() : 0;
}

bool QueueStore::limitSize() {
    QSqlQuery size = run("PRAGMA page_size");
    if (!size.next() || size.value(0).toLongLong() <= 0)
        return false;
    // A file that is larger already keeps its size.
    return run(QString("PRAGMA max_page_count = %1")
                   .arg(std::max<qsizetype>(1, m_capacity / size.value(0).toLongLong())))
        .isActive();
}

qint64 QueueStore::append(const QueuedWrite& write) {
    // Older entries get their chance first, so the new one does not overtake them in the file.
    storeHeld();
    QueuedWrite entry = write;
    // The id that the caller passed is ignored. This one is used up even if the database refuses
    // the entry.
    entry.id = m_nextId++;
    store(entry);
    return entry.id;
}

void QueueStore::saveCounters(const QueuedWrite& write) {
    storeHeld();
    // An entry that is still held needs no statement: storeHeld() later writes it whole, with
    // these counters.
    if (const auto held = m_held.find(write.id); held != m_held.end()) {
        held->second.replays = write.replays;
        held->second.deferrals = write.deferrals;
        return;
    }
    if (!change("UPDATE writes SET replays = ?, deferrals = ? WHERE id = ?",
                {write.replays, write.deferrals, write.id})) {
        // insert() replaces whole rows, so the full entry is read back before it is held with its
        // new counters. The filter accepts nothing from memory, because the entry is known not to
        // be held. An id that the table lacks does not get here, as an UPDATE of no rows succeeds.
        if (auto stored = select("id = ?", {write.id}, [](const QueuedWrite&) { return false; });
            !stored.empty()) {
            stored.front().replays = write.replays;
            stored.front().deferrals = write.deferrals;
            hold(stored.front());
        }
    }
}

void QueueStore::remove(qint64 id) {
    storeHeld();
    erase(id);
}

void QueueStore::removeOlder(const QueuedWrite& write) {
    storeHeld();
    // The SQL condition picks rows and the lambda picks held entries, so both must say the same.
    // Entries are erased one by one because each may be in the table, in memory or in both;
    // select() returns copies, so erasing does not disturb the loop.
    for (const QueuedWrite& older :
         select("account = ? AND path = ? AND id < ?",
                {write.account, write.request.path.encoded(), write.id},
                [&write](const QueuedWrite& entry) {
                    return entry.account == write.account && entry.id < write.id &&
                           entry.request.path.encoded() == write.request.path.encoded();
                }))
        erase(older.id);
}

void QueueStore::removeAll(const QString& account, const ApiPath& path) {
    storeHeld();
    for (const QueuedWrite& entry : select(
             "account = ? AND path = ?", {account, path.encoded()}, [&](const QueuedWrite& entry) {
                 return entry.account == account && entry.request.path.encoded() == path.encoded();
             }))
        erase(entry.id);
}

qsizetype QueueStore::unsaved() const {
    return qsizetype(m_held.size());
}

WriteFailure QueueStore::refusal() const {
    const QString file =
        m_detached ? m_file : QSqlDatabase::database(m_connection, false).databaseName();
    return refusalOf(file, m_heldBytes);
}

std::vector<QueuedWrite> QueueStore::unsavedEntries(const QString& account) const {
    std::vector<QueuedWrite> writes;
    // Memory also holds newer counters of entries that the database has.
    for (const auto& [id, write] : m_held) {
        if (write.account == account && !run("SELECT 1 FROM writes WHERE id = ?", {id}).next())
            writes.push_back(write);
    }
    return writes;
}

bool QueueStore::insert(const QueuedWrite& write) {
    // While detached, each insert tries the file again until attach() succeeds or gives it up.
    if (m_detached && (m_file.isEmpty() || !attach()))
        return false;
    const HttpRequest& request = write.request;
    return counted([&]() -> std::optional<qint64> {
        // A replaced entry leaves the count as it is, though SQLite counts it as one change.
        const bool isNew = !run("SELECT 1 FROM writes WHERE id = ?", {write.id}).next();
        // A held entry may already have a row with older counters, which REPLACE overwrites
        // instead of failing on the id.
        if (!change("INSERT OR REPLACE INTO writes (id, account, request_id, method, path, query, "
                    "body, persistent, replays, deferrals) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {write.id, write.account, write.requestId, request.method,
                     request.path.encoded(), request.query, request.body,
                     request.offline == Offline::persistent, write.replays, write.deferrals}))
            return std::nullopt;
        return isNew ? 1 : 0;
    });
}

bool QueueStore::deleteRow(qint64 id) {
    return counted([&]() -> std::optional<qint64> {
        const QSqlQuery deletion = run("DELETE FROM writes WHERE id = ?", {id});
        if (!deletion.isActive())
            return std::nullopt;
        // An id that the table never had gives 0, which is a success, so removing an entry that
        // only memory held leaves nothing to retry.
        return -qint64(deletion.numRowsAffected());
    });
}

bool QueueStore::startCounting() {
    {
        // The inner block ends this query before the transaction begins. m_stored comes from the
        // rows themselves and not from the header, so a wrong or absent count is put right.
        QSqlQuery rows = run("SELECT count(*) FROM writes");
        m_stored = rows.next() ? rows.value(0).toLongLong() : 0;
    }
    return counted([this]() -> std::optional<qint64> {
        if (!change(QString("PRAGMA application_id = %1").arg(kCountingFile), {}))
            return std::nullopt;
        return 0;
    });
}

// m_stored changes only after the commit, so a rollback leaves it matching the file. With 5
// entries, an insert writes 6 to the header and then sets m_stored to 6. `apply` must finish its
// queries before it returns, as the commit follows.
bool QueueStore::counted(const std::function<std::optional<qint64>()>& apply) {
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    if (!database.transaction())
        return false;
    const std::optional<qint64> added = apply();
    if (!added || !change(QString("PRAGMA user_version = %1").arg(m_stored + *added), {}) ||
        !database.commit()) {
        database.rollback();
        return false;
    }
    m_stored += *added;
    return true;
}

void QueueStore::store(const QueuedWrite& write) {
    // Once the database has refused an entry, newer ones wait behind it: what the file holds is
    // the older part of the queue, whenever the process ends.
    if (!m_held.empty() || !insert(write))
        hold(write);
}

void QueueStore::hold(const QueuedWrite& write) {
    // m_heldBytes grows only for a new id; release() takes the same footprint off again.
    if (const auto [held, isNew] = m_held.insert_or_assign(write.id, write); isNew)
        m_heldBytes += footprint(write);
}

void QueueStore::release(std::map<qint64, QueuedWrite>::iterator held) {
    m_heldBytes -= footprint(held->second);
    m_held.erase(held);
}

void QueueStore::erase(qint64 id) {
    // An entry with newer counters is in memory and in the table at once, so both places are
    // cleared. A refused deletion is noted in m_unremoved, which hides the row from select() until
    // a retry succeeds.
    if (const auto held = m_held.find(id); held != m_held.end())
        release(held);
    if (!deleteRow(id))
        m_unremoved.insert(id);
}

bool QueueStore::writeHeld() {
    storeHeld();
    return m_held.empty();
}

void QueueStore::storeHeld() {
    // Deletions go first, since the pages they free can take the entries that follow. If one is
    // refused, nothing else is tried.
    while (!m_unremoved.empty()) {
        if (!deleteRow(*m_unremoved.begin()))
            return;
        m_unremoved.erase(m_unremoved.begin());
    }
    const size_t held = m_held.size();
    // The map is ordered by id, so its first entry is the oldest. It is released only once the
    // database has it.
    while (!m_held.empty() && insert(m_held.begin()->second))
        release(m_held.begin());
    storeHeldWarnings();
    // Called last, when m_held matches what the database took; storing just some of the entries
    // counts as well.
    if (m_held.size() != held && m_heldStored)
        m_heldStored();
}

void QueueStore::storeHeldWarnings() {
    if (!m_held.empty() || m_detached)
        return;
    if (!m_counting)
        m_counting = startCounting();
    // keepWarning() puts a refused warning back into m_heldWarnings, so the loop must run over a
    // list taken out of it.
    for (const QueueWarning& warning : std::exchange(m_heldWarnings, {}))
        keepWarning(warning);
}

std::vector<QueueWarning> QueueStore::unconfirmedWarnings() const {
    std::vector<QueueWarning> warnings;
    // The table exists only once a warning has been stored; asking first keeps run() from logging
    // an error for a file without one.
    QSqlQuery query = run("SELECT 1 FROM sqlite_master WHERE name = 'warnings'").next()
                          ? run("SELECT kind, count FROM warnings ORDER BY id")
                          : QSqlQuery();
    while (query.next()) {
        if (const auto warning = readWarning(query.value(0), query.value(1)))
            warnings.push_back(*warning);
    }
    for (const QueueWarning& held : m_heldWarnings)
        warnings.push_back(held);
    return warnings;
}

bool QueueStore::keepWarning(const QueueWarning& warning) {
    if (!m_detached && change(kWarningsSchema, {}) &&
        change("INSERT INTO warnings (kind, count) VALUES (?, ?)",
               {int(warning.kind), warning.count}))
        return true;
    m_heldWarnings.push_back(warning);
    return false;
}

void QueueStore::confirmWarnings() {
    m_heldWarnings.clear();
    if (!run("SELECT 1 FROM sqlite_master WHERE name = 'warnings'").next())
        return;
    if (!change("DELETE FROM warnings", {}))
        logError("Offline queue: could not forget the confirmed warnings, so they come again");
}

bool QueueStore::isFull() const {
    // Both are read from the database's header, however many entries there are.
    QSqlQuery pages = run("SELECT page_count - freelist_count, page_size FROM "
                          "pragma_page_count(), pragma_freelist_count(), pragma_page_size()");
    // Free pages are left out because new entries can reuse them: 100 pages with 20 free at 4096
    // bytes count as 327680. If the query fails, only the held bytes count.
    const qint64 stored =
        pages.next() ? pages.value(0).toLongLong() * pages.value(1).toLongLong() : 0;
    return stored + m_heldBytes >= m_capacity;
}

// Ids handed out here start at 1, so passing 0 gives the account's oldest entry.
std::optional<QueuedWrite> QueueStore::oldestAfter(const QString& account, qint64 id) const {
    return firstOf(select(
        "account = ? AND id > ?", {account, id},
        [&](const QueuedWrite& entry) { return entry.account == account && entry.id > id; }, false,
        1));
}

std::optional<QueuedWrite> QueueStore::newest(const QString& account, const ApiPath& path) const {
    return firstOf(select(
        "account = ? AND path = ?", {account, path.encoded()},
        [&](const QueuedWrite& entry) {
            return entry.account == account && entry.request.path.encoded() == path.encoded();
        },
        true, 1));
}

std::vector<QueuedWrite> QueueStore::entries(const QString& account) const {
    return select("account = ?", {account},
                  [&](const QueuedWrite& entry) { return entry.account == account; });
}

// Values are bound by position, in the order of the question marks. A failure is logged and
// remembered but not thrown: the returned query is then inactive, so callers test isActive() or
// next().
QSqlQuery QueueStore::run(const QString& statement, const QVariantList& values) const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const bool prepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec()) {
        m_lastError = query.lastError().text();
        m_lastWasDamage = isDamage(query.lastError());
        logError("Offline queue: " + m_lastError);
    }
    return query;
}

bool QueueStore::change(const QString& statement, const QVariantList& values) {
    // True means that the statement ran, even if it matched no row.
    return run(statement, values).isActive();
}

std::vector<QueuedWrite> QueueStore::select(const QString& condition, const QVariantList& values,
                                            const std::function<bool(const QueuedWrite&)>& matches,
                                            bool newestFirst, int limit) const {
    // The condition becomes part of the statement's text, so it must be fixed text with its values
    // bound. The parentheses keep the AND below applying to all of it.
    QString statement = "SELECT * FROM writes WHERE (" + condition + ")";
    QVariantList bound = values;
    if (!m_unremoved.empty()) {
        // One mark for each hidden id: ids 3 and 5 give "NOT IN (?, ?)".
        statement += " AND id NOT IN (" + QStringList(m_unremoved.size(), "?").join(", ") + ")";
        for (const qint64 id : m_unremoved)
            bound.append(id);
    }
    statement += newestFirst ? " ORDER BY id DESC" : " ORDER BY id";
    if (limit >= 0)
        statement += " LIMIT " + QString::number(limit);
    std::vector<QueuedWrite> rows;
    QSqlQuery query = run(statement, bound);
    while (query.next()) {
        const auto held = m_held.find(query.value(0).toLongLong());
        // The held copy wins over the row, as its counters are newer.
        rows.push_back(held != m_held.end() ? held->second : readRow([&query](int column) {
            return query.value(column);
        }));
    }
    for (const auto& [id, write] : m_held) {
        if (matches(write) &&
            std::ranges::none_of(rows, [id](const QueuedWrite& row) { return row.id == id; }))
            rows.push_back(write);
    }
    // Rows and held entries are merged before the limit applies. With a limit of 1, row 4 and held
    // entry 2 sort to 2, 4, and only 2 is returned.
    std::ranges::sort(rows, [newestFirst](const QueuedWrite& a, const QueuedWrite& b) {
        return newestFirst ? a.id > b.id : a.id < b.id;
    });
    if (limit >= 0 && std::ssize(rows) > limit)
        rows.resize(limit);
    return rows;
}

} // namespace quarn
