#include "app/network/offline_queue.h"

#include "app/network/http_failure.h"
#include "app/network/session.h"
#include "core/log.h"

#include <QUuid>

namespace quarn {
namespace {

constexpr auto kFirstRunDelay = 10s;
constexpr auto kPauseAfterDeferral = 1min;
constexpr int kMaxDeferrals = 10;

QByteArray newRequestId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

/// The backend is there but cannot take the write now.
bool isDeferral(const HttpFailure& failure) {
    return failure.status() == 408 || failure.status() == 429 || failure.status() >= 500;
}

bool isUnauthorized(const HttpFailure& failure) {
    return failure.status() == 401;
}

bool isSameWrite(const HttpRequest& a, const HttpRequest& b) {
    return a.method == b.method && a.query == b.query && a.body == b.body;
}

/// Every method but POST states the path's whole new value, which a late replay would undo.
bool replacesOlderWrites(const QueuedWrite& write) {
    return write.request.method != "POST";
}

} // namespace

OfflineQueue::OfflineQueue(const Session& session, HttpClient& client, const QString& file)
    : m_session(session),
      m_client(client),
      m_store(file),
      m_firstRun(Clock::current().after(kFirstRunDelay, [this] { replay(); })) {}

Task<HttpResponse> OfflineQueue::intercept(HttpRequest request, Next next) {
    if (request.headers.contains(header::requestRetry))
        co_return co_await next(std::move(request));

    HttpResponse response;
    if (request.isWrite() && request.offline != Offline::never && !m_session.account().isEmpty()) {
        response = co_await sendRecorded(record(request), request, next);
    } else {
        if (request.isWrite() && request.headers.value(header::requestId).isEmpty())
            request.headers[header::requestId] = newRequestId();
        response = co_await next(std::move(request));
    }
    replay();
    co_return response;
}

std::vector<QueuedWrite> OfflineQueue::pending() const {
    return m_store.entries(m_session.account());
}

QueuedWrite OfflineQueue::record(const HttpRequest& request) {
    const QString account = m_session.account();
    if (const auto newest = m_store.newest(account, request.path);
        newest && isSameWrite(newest->request, request))
        return *newest;
    // A caller that may send the same record again gives an id of its own, for the backend to
    // apply it once.
    const QByteArray given = request.headers.value(header::requestId);
    QueuedWrite write{.account = account,
                      .requestId = given.isEmpty() ? newRequestId() : given,
                      .request = request};
    write.id = m_store.append(write);
    return write;
}

Task<HttpResponse> OfflineQueue::sendRecorded(QueuedWrite write, HttpRequest request, Next next) {
    request.headers[header::requestId] = write.requestId;
    const auto flight = m_inFlight.insert(write.id);
    try {
        HttpResponse response = co_await next(request);
        m_inFlight.erase(flight);
        markDelivered(write);
        co_return response;
    } catch (const HttpFailure& failure) {
        m_inFlight.erase(flight);
        const bool outlasts = request.offline == Offline::persistent &&
                              (isDeferral(failure) || isUnauthorized(failure));
        if (failure.response() && !outlasts)
            m_store.remove(write.id);
        throw;
    }
}

void OfflineQueue::markDelivered(const QueuedWrite& write) {
    if (replacesOlderWrites(write))
        m_store.removeOlder(write);
    m_store.remove(write.id);
}

void OfflineQueue::replay() {
    m_runWanted = true;
    if (!m_running)
        m_run = run();
}

Task<> OfflineQueue::sendNow() {
    m_pause.cancel();
    m_paused = false;
    replay();
    const Task<> current = *m_run;
    co_await current.settled();
}

Task<> OfflineQueue::run() {
    m_running = true;
    while (m_runWanted && !m_paused) {
        m_runWanted = false;
        qint64 position = 0;
        // The account is read anew for each entry: a sign-out ends the run.
        while (const auto write = m_store.oldestAfter(m_session.account(), position)) {
            position = write->id;
            if (!isUnderWay(*write) && !co_await replayOne(*write))
                break;
        }
    }
    m_running = false;
}

bool OfflineQueue::isUnderWay(const QueuedWrite& write) const {
    const QueuedWrite newest = m_store.newest(write.account, write.request.path).value_or(write);
    return m_inFlight.contains(write.id) ||
           (m_inFlight.contains(newest.id) && replacesOlderWrites(newest));
}

Task<bool> OfflineQueue::replayOne(QueuedWrite write) {
    ++write.replays;
    m_store.saveCounters(write);
    HttpRequest request = write.request;
    request.headers[header::requestId] = write.requestId;
    request.headers[header::requestRetry] = QByteArray::number(write.replays);
    try {
        co_await m_client.send(std::move(request));
        markDelivered(write);
    } catch (const HttpFailure& failure) {
        if (isDeferral(failure))
            defer(write, failure);
        if (!failure.response() || isUnauthorized(failure) || isDeferral(failure))
            co_return false;
        logWarning(QString("A queued write was refused. ") + failure.what());
        m_store.remove(write.id);
    }
    co_return true;
}

void OfflineQueue::defer(QueuedWrite write, const HttpFailure& failure) {
    if (++write.deferrals < kMaxDeferrals) {
        m_store.saveCounters(write);
    } else {
        logError("A queued write was dropped after too many attempts", failure);
        m_store.remove(write.id);
    }
    m_paused = true;
    m_pause = Clock::current().after(kPauseAfterDeferral, [this] {
        m_paused = false;
        if (m_runWanted)
            replay();
    });
}

} // namespace quarn
