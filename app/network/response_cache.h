#pragma once

#include "app/network/cache_store.h"
#include "app/network/http_client.h"
#include "core/notifier.h"

#include <QByteArrayList>

namespace quarn {

class Session;

/// Network first: keeps the last good answer to each read of the signed-in account, and gives it
/// when the backend cannot be reached, or sends an answer too large to take in. An answer that its
/// reader decodes counts as good once it has.
class ResponseCache final : public Interceptor {
public:
    ResponseCache(Session& session, std::unique_ptr<CacheStore> store,
                  std::function<QString()> language);

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

    /// Files the answers that arrived between the sign-in and the first word on whose it is.
    void adoptEarlyAnswers();
    void clear();

    /// The bodies of the answer uploads that the backend has taken since it last sent the history.
    /// A history that comes from the cache lacks them.
    const QByteArrayList& uploadsSinceHistory();

    /// The reads (path and query) that their stored copy answered because the backend's answer
    /// was too large to take in, the latest last. Each stays until an answer of its own is filed,
    /// so that the learner can be told, for as long as it holds, that what they see is no newer.
    const Observable<QStringList>& keptForOversized() const { return m_keptForOversized; }

private:
    struct Entry {
        /// Without the account.
        CacheStore::Key key;
        QByteArray body;
    };

    Task<HttpResponse> read(HttpRequest request, Next next);
    Task<HttpResponse> upload(HttpRequest request, Next next);
    void setUploadsSinceHistory(QByteArrayList uploads);

    void keep(Entry entry);
    std::optional<QByteArray> find(const CacheStore::Key& key);
    CacheStore::Key withAccount(const CacheStore::Key& key) const;

    Session& m_session;
    std::unique_ptr<CacheStore> m_store;
    std::function<QString()> m_language;
    std::vector<Entry> m_early;
    /// Read from the store when first needed.
    std::optional<QByteArrayList> m_uploads;
    Observable<QStringList> m_keptForOversized;
};

} // namespace quarn
