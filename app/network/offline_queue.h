#pragma once

#include "app/network/http_client.h"
#include "app/network/queue_store.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/notifier.h"

#include <QObject>

#include <map>
#include <optional>
#include <set>

namespace quarn {

class HttpFailure;
class Session;

/// Records each write before it is sent, and sends again those that got no answer. The backend
/// applies an "X-Request-ID" once, so a write whose answer was lost is not applied twice.
/// docs/backend.md gives the rules.
class OfflineQueue final : public QObject, public Interceptor {
public:
    /// `file` is the database; when it is empty the queue lives in memory. It holds at most
    /// `capacity` bytes. Replays go through the whole of `client`, which gives them the token of
    /// the day.
    OfflineQueue(const Session& session, HttpClient& client, const QString& file,
                 qsizetype capacity = QueueStore::defaultCapacity);

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

    /// Starts a run over the signed-in account's entries now, or after the one under way.
    void replay();
    bool isReplaying() const { return m_running; }
    /// A run that somebody waits for: it starts at once, also while a planned retry waits, and the
    /// task ends with it. What is still `pending` then has not arrived.
    Task<> sendNow();

    /// The signed-in account's entries, oldest first.
    std::vector<QueuedWrite> pending() const;
    /// Forgets the signed-in account's entries under `requestId`, so that no replay makes what
    /// their caller has given up. One that is being replayed may still arrive. Returns how many
    /// there were.
    int withdraw(const QByteArray& requestId);
    /// Those of them that the file refused, which only memory holds and the program's end loses.
    std::vector<QueuedWrite> unsaved() const;

    /// Notifies when a warning comes. Each is given once, as the trouble starts, not for every
    /// write that it touches. Also when `unsavedKind` changes, as when it ends.
    const Notifier& warned() const { return m_warned; }
    /// What memory alone holds of the signed-in account's writes that wait to be sent, because
    /// the file refuses them: `unsavedAnswers` once answers are among them, `unsaved` for other
    /// changes only, nothing once the file has taken them or they have arrived. A write on its
    /// way counts only once it has failed.
    std::optional<QueueWarning::Kind> unsavedKind() const;
    /// Why the file refuses them, while it does.
    WriteFailure refusal() const;
    /// The warnings that have come since the last call; at the start also those of lost writes
    /// that an earlier run gave and the learner has not confirmed.
    std::vector<QueueWarning> takeWarnings() { return std::exchange(m_warnings, {}); }
    /// The learner has read the warnings given: those of lost writes are not given again.
    void confirmWarnings();

private:
    /// The entry of the write, new or an identical one; none when the store is full.
    std::optional<QueuedWrite> record(const HttpRequest& request);
    Task<HttpResponse> sendRecorded(QueuedWrite write, HttpRequest request, Next next);
    Task<HttpResponse> sendUnrecorded(HttpRequest request, Next next);
    void markDelivered(const QueuedWrite& write, const HttpResponse& response);
    /// The task that the `UnansweredWrite` of the entries under `requestId` hands out.
    Task<HttpResponse> outcomeOf(const QByteArray& requestId);
    /// Tells those who wait for the outcome of the entries under `requestId`.
    void settle(const QByteArray& requestId, const HttpResponse& response);
    void settle(const QByteArray& requestId, const HttpFailure& failure);
    void warn(QueueWarning warning);
    /// Warns once when memory alone holds entries of the account, and again once answers are
    /// among them.
    void warnOfUnsaved();

    Task<> run();
    /// Whether the write is in flight, or a newer one that replaces it.
    bool isUnderWay(const QueuedWrite& write) const;
    /// Returns whether the run may go on.
    Task<bool> replayOne(QueuedWrite write);
    /// Plans the next run, unless one is planned already; each plan in a row waits longer.
    void retryLater();

    const Session& m_session;
    HttpClient& m_client;
    QueueStore m_store;
    /// Entry ids; twice when an identical write is sent while the first is under way.
    std::multiset<qint64> m_inFlight;
    bool m_running = false;
    bool m_runWanted = false;
    std::optional<Task<>> m_run;
    /// The runs planned since a replay last got through.
    int m_failedTries = 0;
    /// Whether the log has said that the store is full since it last took a write.
    bool m_toldFull = false;
    /// Whether the learner has heard of a write lost for that since the store last took one.
    bool m_warnedLoss = false;
    /// Whether the learner has heard that the file refuses writes since it last took them all.
    bool m_warnedUnsaved = false;
    bool m_warnedUnsavedAnswers = false;
    /// `unsavedKind` as last told.
    std::optional<QueueWarning::Kind> m_toldUnsaved;
    std::vector<QueueWarning> m_warnings;
    /// By request id: the outcomes that somebody was told to wait for.
    std::map<QByteArray, Completer<HttpResponse>> m_outcomes;
    Notifier m_warned;
    Timer m_firstRun;
    Timer m_retry;
};

} // namespace quarn
