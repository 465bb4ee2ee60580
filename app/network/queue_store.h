#pragma once

#include "app/network/http_message.h"
#include "core/files.h"
#include "core/held_for_file.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>
#include <set>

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

/// Something that the person at the computer has to learn, since writes are or may be lost.
struct QueueWarning {
    enum class Kind {
        /// The file refuses new entries, as a full disk does, or could not be opened at all. They
        /// wait in memory, and are lost with the program unless they arrive or the file takes
        /// them first. Answer uploads are among them only with `unsavedAnswers`.
        unsaved,
        unsavedAnswers,
        /// The queue holds all that it may, and a write that could not be sent is lost.
        lostWhenFull,
        /// The file was damaged and has been set aside. `count` of its entries could not be read,
        /// or `QueueStore::kUncounted`; the others are still queued.
        unrecovered,
    };

    Kind kind;
    int count = 0;

    /// Whether it tells of writes that are gone, and so is kept in the file until confirmed.
    bool isLoss() const { return kind == Kind::lostWhenFull || kind == Kind::unrecovered; }

    bool operator==(const QueueWarning&) const = default;
};

/// The offline queue's SQLite table. Every change outlives the process once its call returns,
/// unless the database refuses it, as a full disk does: then the change is logged and kept in
/// memory, and stored with the next change that the database takes. A failing database never
/// fails a request. Beside the entries, the file keeps the warnings of lost writes that the
/// learner has not yet confirmed.
class QueueStore final : public HeldForFile {
public:
    /// For `unrecovered`: a damaged file was set aside, and how much it held is unknown.
    static constexpr int kUncounted = -1;

    /// An answer takes some 460 bytes here, so this holds 140,000 of them: months of practice
    /// without a word from the backend.
    static constexpr qsizetype defaultCapacity = 64 << 20;

    /// Keeps the table in memory when `file` is empty. A damaged file is set aside, and the
    /// entries that can still be read from it are kept. A file that cannot be opened or made, as
    /// on a full disk, is left as it is: then memory holds every entry as one that the file
    /// refused, until the file can be opened and holds none of their ids. `capacity` is in bytes,
    /// and the file never grows beyond it.
    explicit QueueStore(const QString& file, qsizetype capacity = defaultCapacity);
    ~QueueStore() override;
    Q_DISABLE_COPY_MOVE(QueueStore)

    /// Hands the database what it refused before; whether it holds every entry now.
    bool writeHeld() override;
    /// Called whenever the database has taken entries that memory alone held, by whichever
    /// operation handed them over: what is at stake has changed.
    void onHeldStored(std::function<void()> told) { m_heldStored = std::move(told); }

    /// Returns the new entry's id, which is greater than that of any entry before.
    qint64 append(const QueuedWrite& write);
    void saveCounters(const QueuedWrite& write);
    void remove(qint64 id);
    /// Removes the entries before `write` that have its account and path.
    void removeOlder(const QueuedWrite& write);
    void removeAll(const QString& account, const ApiPath& path);

    /// Whether the entries, with the room that the database needs around them and those that only
    /// memory holds, take up the capacity.
    bool isFull() const;
    qsizetype capacity() const { return m_capacity; }
    /// How many entries only memory holds, because the database refused them.
    qsizetype unsaved() const;
    /// The account's entries that the database has refused and that memory alone holds, oldest
    /// first: they are lost with the process unless the database takes them first.
    std::vector<QueuedWrite> unsavedEntries(const QString& account) const;
    /// Why the database refuses entries, while `unsaved` counts some.
    WriteFailure refusal() const;
    /// How many entries of a damaged file could not be read when it was set aside at the start:
    /// 0, a count, or `kUncounted`.
    int unrecovered() const { return m_unrecovered; }

    /// The warnings kept until the learner confirms them, oldest first.
    std::vector<QueueWarning> unconfirmedWarnings() const;
    /// Keeps a warning until `confirmWarnings`; whether the file took it.
    bool keepWarning(const QueueWarning& warning);
    void confirmWarnings();

    std::optional<QueuedWrite> oldestAfter(const QString& account, qint64 id) const;
    std::optional<QueuedWrite> newest(const QString& account, const ApiPath& path) const;
    /// Oldest first.
    std::vector<QueuedWrite> entries(const QString& account) const;

private:
    enum class Opening { ready, damaged, unusable };

    Opening open(const QString& file);
    /// Moves from memory to the file that could not be used, if it can now; whether it did.
    bool attach();
    /// The greatest id that the database has handed out.
    qint64 newestId() const;
    /// Keeps the file within the capacity.
    bool limitSize();
    /// Sets the damaged file aside with what it still holds; whether the place is free.
    bool setAside(const QString& file, std::vector<QueuedWrite>& salvaged,
                  std::vector<QueueWarning>& warnings);
    /// Marks the file as one that counts its entries in its header, and counts them.
    bool startCounting();
    /// Runs `apply`, which yields how many entries it added (or, below 0, removed), and changes
    /// the count by as many in the same transaction. Whether both were stored.
    bool counted(const std::function<std::optional<qint64>()>& apply);
    bool deleteRow(qint64 id);
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    /// Whether the database took the change.
    bool change(const QString& statement, const QVariantList& values);
    bool insert(const QueuedWrite& write);
    /// Writes the entry, new or with new counters, to the database or else into memory.
    void store(const QueuedWrite& write);
    void erase(qint64 id);
    void hold(const QueuedWrite& write);
    void release(std::map<qint64, QueuedWrite>::iterator held);
    /// Hands the database what it refused before, oldest first, until it refuses again.
    void storeHeld();
    /// Then the warnings and the file's mark, once the file holds all entries.
    void storeHeldWarnings();
    /// The entries that `condition` selects, and those in memory that `matches` accepts, in the
    /// order of their ids, at most `limit` of them.
    std::vector<QueuedWrite> select(const QString& condition, const QVariantList& values,
                                    const std::function<bool(const QueuedWrite&)>& matches,
                                    bool newestFirst = false, int limit = -1) const;

    QString m_connection;
    /// Whether memory stands in for the file, which could not be used: it then holds every entry
    /// as one that the file refused.
    bool m_detached = false;
    /// The file to try again while detached; empty where none is to be tried.
    QString m_file;
    /// Why a statement last failed, for the log.
    mutable QString m_lastError;
    mutable bool m_lastWasDamage = false;
    qsizetype m_capacity;
    qint64 m_nextId = 1;
    /// The entries that the database holds, as its header counts them.
    qint64 m_stored = 0;
    bool m_counting = false;
    int m_unrecovered = 0;
    /// Entries, or their newer counters, that the database has not taken.
    std::map<qint64, QueuedWrite> m_held;
    std::function<void()> m_heldStored;
    qsizetype m_heldBytes = 0;
    /// Ids of removed entries that the database still holds.
    std::set<qint64> m_unremoved;
    /// Warnings that the database has not taken.
    std::vector<QueueWarning> m_heldWarnings;
};

} // namespace quarn
