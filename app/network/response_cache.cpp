#include "app/network/response_cache.h"

#include "app/models/json/json_value.h"
#include "app/network/http_failure.h"
#include "app/network/session.h"

namespace quarn {
namespace {

/// Stands for the ticket code in a stored body.
constexpr char kTicketMark[] = "\x01ticket\x01";

/// The code of the ticket in a learner's profile.
QString ticketCodeIn(const QByteArray& profile) {
    return JsonValue::tryParse(profile).value_or(JsonValue())["ticket"]["code"].toString();
}

bool isRefusal(const HttpFailure& failure) {
    return failure.status() >= 400 && failure.status() <= 599;
}

} // namespace

ResponseCache::ResponseCache(Session& session, std::unique_ptr<CacheStore> store,
                             std::function<QString()> language)
    : m_session(session), m_store(std::move(store)), m_language(std::move(language)) {}

Task<HttpResponse> ResponseCache::intercept(HttpRequest request, Next next) {
    if (request.isWrite() || request.offline == Offline::never)
        co_return co_await next(std::move(request));

    const CacheStore::Key key{request.path.encoded() + u'?' + request.query, m_language()};
    const int generation = m_session.generation();
    try {
        const HttpResponse response = co_await next(request);
        if (generation == m_session.generation()) {
            if (request.path.encoded() == u"v2/student")
                m_session.setTicketCode(ticketCodeIn(response.body));
            keep({key, response.body});
        }
        co_return response;
    } catch (const HttpFailure& failure) {
        if (isRefusal(failure) || generation != m_session.generation())
            throw;
        const std::optional<QByteArray> body = find(key);
        if (!body)
            throw;
        co_return HttpResponse{.status = 200, .body = *body};
    }
}

void ResponseCache::adoptEarlyAnswers() {
    for (Entry& entry : std::exchange(m_early, {}))
        keep(std::move(entry));
}

void ResponseCache::clear() {
    m_early.clear();
    m_store->clear();
}

void ResponseCache::keep(Entry entry) {
    if (m_session.account().isEmpty()) {
        std::erase_if(m_early,
                      [&](const Entry& early) { return early.key.resource == entry.key.resource; });
        m_early.push_back(std::move(entry));
        return;
    }
    if (const QByteArray code = m_session.ticketCode().toUtf8(); !code.isEmpty())
        entry.body.replace(code, kTicketMark);
    m_store->write(withAccount(entry.key), entry.body);
}

std::optional<QByteArray> ResponseCache::find(const CacheStore::Key& key) {
    std::optional<QByteArray> body = m_store->read(withAccount(key));
    if (body)
        body->replace(kTicketMark, m_session.ticketCode().toUtf8());
    return body;
}

CacheStore::Key ResponseCache::withAccount(const CacheStore::Key& key) const {
    return {m_session.account() + u'\n' + key.resource, key.language};
}

} // namespace quarn
