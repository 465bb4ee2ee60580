#include "app/network/offline_queue.h"

#include "app/network/http_failure.h"
#include "app/network/session.h"
#include "app/network/unanswered_write.h"
#include "core/log.h"

#include <QUuid>

namespace quarn {
namespace {

constexpr auto kFirstRunDelay = 10s;
/// After a try that found the backend away or busy, the next waits this long, twice as long after
/// each further such try, but never longer than `kLongestRetryWait`.
constexpr std::chrono::seconds kFirstRetryWait = 30s;
constexpr std::chrono::seconds kLongestRetryWait = 5min;

QByteArray newRequestId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

bool isUnauthorized(const HttpFailure& failure) {
    return failure.status() == 401;
}

/// Whether a write that failed so waits for a replay. One whose failure its caller sees is given
/// up at any answer; an answer upload, whose failure nobody sees, only at a refusal for good.
bool staysQueued(const HttpRequest& request, const HttpFailure& failure) {
    return !failure.response() || (request.offline == Offline::persistent &&
                                   (isDeferral(failure) || isUnauthorized(failure)));
}

/// Nobody waits for the failure of an answer upload, and only those are kept through a "not now".
bool isAnswerUpload(const QueuedWrite& write) {
    return write.request.offline == Offline::persistent;
}

bool isSameWrite(const HttpRequest& a, const HttpRequest& b) {
    return a.method == b.method && a.query == b.query && a.body == b.body;
}

/// Every method but POST states the path's whole new value, which a late replay would undo.
bool replacesOlderWrites(const HttpRequest& request) {
    return request.method != "POST";
}

} // namespace

OfflineQueue::OfflineQueue(const Session& session, HttpClient& client, const QString& file,
                           qsizetype capacity)
    : m_session(session),
      m_client(client),
      m_store(file, capacity),
      m_firstRun(Clock::current().after(kFirstRunDelay, [this] { replay(); })) {
    // Any operation of the store may hand the file what it refused before, a replay's count too.
    m_store.onHeldStored([this] { warnOfUnsaved(); });
    // What an earlier run found and the learner has not confirmed comes again.
    m_warnings = m_store.unconfirmedWarnings();
    if (m_store.unrecovered() != 0)
        warn({.kind = QueueWarning::Kind::unrecovered, .count = m_store.unrecovered()});
    warnOfUnsaved();
}

Task<HttpResponse> OfflineQueue::intercept(HttpRequest request, Next next) {
    if (request.headers.contains(header::requestRetry))
        co_return co_await next(std::move(request));

    HttpResponse response;
    const bool isQueued =
        request.isWrite() && request.offline != Offline::never && !m_session.account().isEmpty();
    if (const auto write = isQueued ? record(request) : std::nullopt) {
        response = co_await sendRecorded(*write, request, next);
    } else if (isQueued) {
        response = co_await sendUnrecorded(request, next);
    } else {
        if (request.isWrite() && request.headers.value(header::requestId).isEmpty())
            request.headers[header::requestId] = newRequestId();
        response = co_await next(std::move(request));
    }
    // The backend is there again, so whatever waits goes now.
    replay();
    co_return response;
}

std::vector<QueuedWrite> OfflineQueue::pending() const {
    return m_store.entries(m_session.account());
}

int OfflineQueue::withdraw(const QByteArray& requestId) {
    int withdrawn = 0;
    for (const QueuedWrite& write : pending()) {
        if (write.requestId == requestId) {
            m_store.remove(write.id);
            settle(requestId, HttpFailure(HttpFailure::Kind::cancelled, write.request.path,
                                          {"withdrawn before it was answered"}));
            ++withdrawn;
        }
    }
    warnOfUnsaved();
    return withdrawn;
}

std::vector<QueuedWrite> OfflineQueue::unsaved() const {
    return m_store.unsavedEntries(m_session.account());
}

std::optional<QueuedWrite> OfflineQueue::record(const HttpRequest& request) {
    const QString account = m_session.account();
    if (const auto newest = m_store.newest(account, request.path);
        newest && isSameWrite(newest->request, request))
        return newest;
    // A caller that may send the same record again gives an id of its own, for the backend to
    // apply it once.
    const QByteArray given = request.headers.value(header::requestId);
    QueuedWrite write{.account = account,
                      .requestId = given.isEmpty() ? newRequestId() : given,
                      .request = request};
    if (m_store.isFull()) {
        if (!std::exchange(m_toldFull, true)) {
            logError(QString("The offline queue holds all that it may (%1 MB): until it has sent "
                             "some, a write is sent only once and is lost if that fails")
                         .arg(double(m_store.capacity()) / (1 << 20)));
        }
        return std::nullopt;
    }
    m_toldFull = false;
    m_warnedLoss = false;
    write.id = m_store.append(write);
    warnOfUnsaved();
    return write;
}

std::optional<QueueWarning::Kind> OfflineQueue::unsavedKind() const {
    auto held = m_store.unsavedEntries(m_session.account());
    // One on its way may well arrive in a moment: only one that waits is at stake.
    std::erase_if(held, [this](const QueuedWrite& write) { return m_inFlight.contains(write.id); });
    if (held.empty())
        return std::nullopt;
    return std::ranges::any_of(held, isAnswerUpload) ? QueueWarning::Kind::unsavedAnswers
                                                     : QueueWarning::Kind::unsaved;
}

WriteFailure OfflineQueue::refusal() const {
    return m_store.refusal();
}

void OfflineQueue::warnOfUnsaved() {
    if (const auto now = unsavedKind(); now != m_toldUnsaved) {
        m_toldUnsaved = now;
        m_warned.notifyListeners();
    }
    if (m_store.unsaved() == 0) {
        m_warnedUnsaved = m_warnedUnsavedAnswers = false;
        return;
    }
    if (!m_warnedUnsaved) {
        logError("The offline queue's file refuses writes: until it takes them, they wait in "
                 "memory and are lost with the program");
    }
    // Answers are what the learner would miss most, so they are named once they are among them.
    const auto held = m_store.unsavedEntries(m_session.account());
    const bool holdsAnswers = std::ranges::any_of(held, isAnswerUpload);
    if (holdsAnswers && !std::exchange(m_warnedUnsavedAnswers, true)) {
        m_warnedUnsaved = true;
        warn({.kind = QueueWarning::Kind::unsavedAnswers});
    } else if (!held.empty() && !std::exchange(m_warnedUnsaved, true)) {
        warn({.kind = QueueWarning::Kind::unsaved});
    }
}

void OfflineQueue::confirmWarnings() {
    m_store.confirmWarnings();
}

Task<HttpResponse> OfflineQueue::sendRecorded(QueuedWrite write, HttpRequest request, Next next) {
    request.headers[header::requestId] = write.requestId;
    const auto flight = m_inFlight.insert(write.id);
    warnOfUnsaved();
    try {
        HttpResponse response = co_await next(request);
        m_inFlight.erase(flight);
        markDelivered(write, response);
        co_return response;
    } catch (const HttpFailure& failure) {
        m_inFlight.erase(flight);
        if (!staysQueued(request, failure)) {
            m_store.remove(write.id);
            warnOfUnsaved();
            settle(write.requestId, failure);
            throw;
        }
        retryLater();
        warnOfUnsaved();
        // Without an answer nobody knows whether the backend has it; a replay will tell.
        if (!failure.response())
            throw UnansweredWrite(failure, outcomeOf(write.requestId),
                                  UnansweredWrite::Known::byReplay);
        throw;
    }
}

Task<HttpResponse> OfflineQueue::sendUnrecorded(HttpRequest request, Next next) {
    if (request.headers.value(header::requestId).isEmpty())
        request.headers[header::requestId] = newRequestId();
    try {
        HttpResponse response = co_await next(request);
        // Were an older value still queued, its replay would undo this one.
        if (replacesOlderWrites(request)) {
            for (const QueuedWrite& older : pending()) {
                if (older.request.path.encoded() == request.path.encoded())
                    settle(older.requestId, response);
            }
            m_store.removeAll(m_session.account(), request.path);
            warnOfUnsaved();
        }
        co_return response;
    } catch (const HttpFailure& failure) {
        if (staysQueued(request, failure)) {
            logError("A write that the full offline queue could not keep is lost", failure);
            if (!std::exchange(m_warnedLoss, true))
                warn({.kind = QueueWarning::Kind::lostWhenFull});
        }
        throw;
    }
}

void OfflineQueue::markDelivered(const QueuedWrite& write, const HttpResponse& response) {
    if (replacesOlderWrites(write.request)) {
        // Their value is replaced by this one, which the backend holds now.
        for (const QueuedWrite& older : m_store.entries(write.account)) {
            if (older.id < write.id && older.request.path.encoded() == write.request.path.encoded())
                settle(older.requestId, response);
        }
        m_store.removeOlder(write);
    }
    m_store.remove(write.id);
    warnOfUnsaved();
    settle(write.requestId, response);
}

Task<HttpResponse> OfflineQueue::outcomeOf(const QByteArray& requestId) {
    return m_outcomes[requestId].task();
}

void OfflineQueue::settle(const QByteArray& requestId, const HttpResponse& response) {
    if (const auto waiting = m_outcomes.extract(requestId))
        waiting.mapped().complete(response);
}

void OfflineQueue::settle(const QByteArray& requestId, const HttpFailure& failure) {
    if (const auto waiting = m_outcomes.extract(requestId))
        waiting.mapped().fail(failure);
}

void OfflineQueue::warn(QueueWarning warning) {
    if (warning.isLoss() && !m_store.keepWarning(warning))
        logError(
            "The offline queue's file could not keep a warning, so it lasts for this run only");
    m_warnings.push_back(warning);
    m_warned.notifyListeners();
}

void OfflineQueue::replay() {
    m_retry.cancel();
    m_runWanted = true;
    if (!m_running)
        m_run = run();
}

Task<> OfflineQueue::sendNow() {
    replay();
    const Task<> current = *m_run;
    co_await current.settled();
}

Task<> OfflineQueue::run() {
    m_running = true;
    bool stopped = false;
    while (m_runWanted && !stopped) {
        m_runWanted = false;
        qint64 position = 0;
        // The account is read anew for each entry: a sign-out ends the run.
        while (const auto write = m_store.oldestAfter(m_session.account(), position)) {
            position = write->id;
            if (!isUnderWay(*write) && !co_await replayOne(*write)) {
                stopped = true;
                break;
            }
        }
    }
    m_running = false;
    // A wish for a run that came while this one was under way is older than the answer that
    // stopped it.
    m_runWanted = false;
    if (stopped)
        retryLater();
}

void OfflineQueue::retryLater() {
    if (m_retry.isActive())
        return;
    const auto wait =
        std::min(kFirstRetryWait * (1 << std::min(m_failedTries, 4)), kLongestRetryWait);
    ++m_failedTries;
    m_retry = Clock::current().after(wait, [this] { replay(); });
}

bool OfflineQueue::isUnderWay(const QueuedWrite& write) const {
    const QueuedWrite newest = m_store.newest(write.account, write.request.path).value_or(write);
    return m_inFlight.contains(write.id) ||
           (m_inFlight.contains(newest.id) && replacesOlderWrites(newest.request));
}

Task<bool> OfflineQueue::replayOne(QueuedWrite write) {
    ++write.replays;
    m_store.saveCounters(write);
    HttpRequest request = write.request;
    request.headers[header::requestId] = write.requestId;
    request.headers[header::requestRetry] = QByteArray::number(write.replays);
    try {
        const HttpResponse response = co_await m_client.send(std::move(request));
        markDelivered(write, response);
        m_failedTries = 0;
    } catch (const HttpFailure& failure) {
        if (isDeferral(failure)) {
            ++write.deferrals;
            m_store.saveCounters(write);
        }
        if (!failure.response() || isUnauthorized(failure) || isDeferral(failure))
            co_return false;
        if (failure.response()->isSuccess()) {
            // It arrived; only its answer was more than anybody would read.
            markDelivered(write, HttpResponse{.status = failure.status()});
            co_return true;
        }
        logWarning(QString("A queued write was refused for good. ") + failure.what());
        m_store.remove(write.id);
        warnOfUnsaved();
        settle(write.requestId, failure);
    }
    co_return true;
}

} // namespace quarn
