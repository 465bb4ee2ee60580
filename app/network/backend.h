#pragma once

#include "app/network/base_urls.h"
#include "app/network/exam_computer_socket.h"
#include "app/network/handoff_socket.h"
#include "app/network/header_interceptors.h"
#include "app/network/offline_queue.h"
#include "app/network/reach_watch.h"
#include "app/network/response_cache.h"
#include "app/network/session.h"
#include "app/network/signopad.h"

namespace quarn {

class Connectivity;

struct BackendSettings {
    /// One or more addresses separated by ";".
    QString baseUrls;
    /// The folder of the response cache and the offline queue. When it is empty, as on a public
    /// PC, both stay in memory.
    QString storageDirectory = {};
    /// Gives the code of the interface's language.
    std::function<QString()> language = [] { return QString("de"); };
    /// When given, each change to a connected state replays the offline queue.
    const Connectivity* connectivity = nullptr;
    HttpTimeouts timeouts = {};
    /// The most that the offline queue may hold, in bytes.
    qsizetype queueCapacity = QueueStore::defaultCapacity;
    SignopadSettings signopad = {};
};

/// The value of "X-Client-Version". The backend knows this program under one system's name only.
QString clientVersion();

/// Everything that talks to the outside on the store's behalf, wired together. The program has
/// one. The preferences must be open before its first request.
class Backend {
public:
    /// Throws when the settings name no usable base URL.
    explicit Backend(const BackendSettings& settings);

    Session& session() { return m_session; }
    HttpClient& http() { return m_http; }
    const BaseUrls& baseUrls() const { return m_http.baseUrls(); }
    ResponseCache& responseCache() { return m_cache; }
    OfflineQueue& offlineQueue() { return m_queue; }
    HandoffSocket& handoffSocket() { return m_handoffSocket; }
    ExamComputerSocket& examComputerSocket() { return m_examComputerSocket; }
    Signopad& signopad() { return m_signopad; }
    /// Notifies after each request that the backend has answered with success, and when the
    /// computer joins a network.
    const Notifier& backInReach() const { return m_reach; }

    /// Says whose session it is. Their cached answers and queued writes come into use.
    void identify(const QString& account);
    /// Ends the session and empties the response cache. The queued writes stay.
    void endSession();

private:
    void registerHttpInterceptors();

    Session m_session;
    HttpClient m_http;
    ResponseCache m_cache;
    LanguageInterceptor m_language;
    AuthenticationInterceptor m_authentication;
    OfflineQueue m_queue;
    ReachWatch m_reach;
    HandoffSocket m_handoffSocket;
    ExamComputerSocket m_examComputerSocket;
    Signopad m_signopad;
};

} // namespace quarn
