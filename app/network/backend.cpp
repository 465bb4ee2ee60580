/*
 * Wires the session, the HTTP client, its interceptors and the sockets into one object, and
 * decides where the cache and the queue keep their data. The constructor registers the
 * interceptors before it listens for network changes. After that, identify() and endSession() move
 * the session, cache and queue from one account to the next.
 */
#include "app/network/backend.h"

#include "app/platform/connectivity.h"
#include "core/version.h"

namespace quarn {
namespace {

constexpr qsizetype kCacheCapacity = 64 << 20;

std::unique_ptr<CacheStore> cacheStoreIn(const QString& directory) {
    if (directory.isEmpty())
        return CacheStore::inMemory(kCacheCapacity);
    return CacheStore::inDirectory(directory + "/response_cache", kCacheCapacity);
}

QString queueFileIn(const QString& directory) {
    return directory.isEmpty() ? QString() : directory + "/offline_queue.sqlite";
}

} // namespace

QString clientVersion() {
    // Version 2.1 with build 57 gives "app 2.1 57 windows".
    return QString("app %1 %2 windows").arg(applicationVersion()).arg(buildNumber());
}

// Members are built in the order the class declares them, not the order written here. m_session
// and m_http must stay declared ahead of the cache, the authentication and the queue, which
// receive them.
Backend::Backend(const BackendSettings& settings)
    : m_http(BaseUrls(settings.baseUrls), settings.timeouts),
      m_cache(m_session, cacheStoreIn(settings.storageDirectory), settings.language),
      m_language(settings.language),
      m_authentication(m_session, clientVersion()),
      m_queue(m_session, m_http, queueFileIn(settings.storageDirectory), settings.queueCapacity),
      m_handoffSocket(clientVersion()),
      m_signopad(settings.signopad) {
    registerHttpInterceptors();
    if (const Connectivity* connectivity = settings.connectivity) {
        connectivity->listen(&m_queue, [this, connectivity] {
            // Losing the network also ends up here and must not start a replay.
            if (!connectivity->isConnected())
                return;
            m_queue.replay();
            m_reach.notifyListeners();
        });
    }
}

void Backend::registerHttpInterceptors() {
    m_http.addInterceptor(m_cache);
    m_http.addInterceptor(m_language);
    m_http.addInterceptor(m_authentication);
    m_http.addInterceptor(m_queue);
    m_http.addInterceptor(m_reach);
}

void Backend::identify(const QString& account) {
    // Naming the same account again does not replay the queue a second time.
    if (account == m_session.account())
        return;
    // The cache and the queue were built on m_session, so the new account is set before either is
    // asked to act for it.
    m_session.setAccount(account);
    m_cache.adoptEarlyAnswers();
    m_queue.replay();
}

void Backend::endSession() {
    m_session.end();
    m_cache.clear();
}

} // namespace quarn
