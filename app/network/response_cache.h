#pragma once

#include "app/network/cache_store.h"
#include "app/network/http_client.h"

namespace quarn {

class Session;

/// Network first: keeps the last answer to each read of the signed-in account, and gives it when
/// the backend cannot be reached.
class ResponseCache final : public Interceptor {
public:
    ResponseCache(Session& session, std::unique_ptr<CacheStore> store,
                  std::function<QString()> language);

    Task<HttpResponse> intercept(HttpRequest request, Next next) override;

    /// Files the answers that arrived between the sign-in and the first word on whose it is.
    void adoptEarlyAnswers();
    void clear();

private:
    struct Entry {
        /// Without the account.
        CacheStore::Key key;
        QByteArray body;
    };

    void keep(Entry entry);
    std::optional<QByteArray> find(const CacheStore::Key& key);
    CacheStore::Key withAccount(const CacheStore::Key& key) const;

    Session& m_session;
    std::unique_ptr<CacheStore> m_store;
    std::function<QString()> m_language;
    std::vector<Entry> m_early;
};

} // namespace quarn
