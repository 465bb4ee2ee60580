#pragma once

#include "app/network/http_client.h"
#include "app/network/queue_store.h"
#include "core/clock.h"

#include <QObject>

#include <set>

namespace quarn {

class HttpFailure;
class Session;

/// Records each write before it is sent, and sends again those that got no answer. The backend
/// applies an "X-Request-ID" once, so a write whose answer was lost is not applied twice.
/// docs/backend.md gives the rules.
class OfflineQueue final : public QObject, public Interceptor {
public:
    /// `file` is the database; when it is empty the queue lives in memory. Replays go through the
    /// whole of `client`, which gives them the token of the day.
    OfflineQueue(const Session& session, HttpClient& client, const QString& file);

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

    /// Starts a run over the signed-in account's entries, as soon as one is allowed.
    void replay();
    bool isReplaying() const { return m_running; }
    /// A run that somebody waits for: it starts at once, also during a pause after "not now", and
    /// the task ends with it. What is still `pending` then has not arrived.
    Task<> sendNow();

    /// The signed-in account's entries, oldest first.
    std::vector<QueuedWrite> pending() const;

private:
    QueuedWrite record(const HttpRequest& request);
    Task<HttpResponse> sendRecorded(QueuedWrite write, HttpRequest request, Next next);
    void markDelivered(const QueuedWrite& write);

    Task<> run();
    /// Whether the write is in flight, or a newer one that replaces it.
    bool isUnderWay(const QueuedWrite& write) const;
    /// Returns whether the run may go on.
    Task<bool> replayOne(QueuedWrite write);
    void defer(QueuedWrite write, const HttpFailure& failure);

    const Session& m_session;
    HttpClient& m_client;
    QueueStore m_store;
    /// Entry ids; twice when an identical write is sent while the first is under way.
    std::multiset<qint64> m_inFlight;
    bool m_running = false;
    bool m_paused = false;
    bool m_runWanted = false;
    std::optional<Task<>> m_run;
    Timer m_firstRun;
    Timer m_pause;
};

} // namespace quarn
