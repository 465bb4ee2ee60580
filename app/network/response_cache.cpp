#include "app/network/response_cache.h"

#include "app/models/json/json_value.h"
#include "app/network/http_failure.h"
#include "app/network/session.h"
#include "core/log.h"

#include <QRegularExpression>

namespace quarn {
namespace {

constexpr QStringView kProfilePath = u"v2/student";
constexpr QStringView kHistoryPath = u"v2/student/question/progress";
constexpr QStringView kAnswersPath = u"v2/student/question/answers";

/// An entry with one upload on each line. No request has this key, as it has no "?".
const CacheStore::Key kUploadsKey{"uploads since history", {}};

/// Stands for the ticket code in a stored body.
constexpr char kTicketMark[] = "\x01ticket\x01";

/// The code of the ticket in a learner's profile.
QString ticketCodeIn(const QByteArray& profile) {
    return JsonValue::tryParse(profile).value_or(JsonValue())["ticket"]["code"].toString();
}

/// Staff are sent their own ticket and those of the learners. No screen shows these codes.
QByteArray withoutActivationCodes(const QByteArray& body) {
    if (!body.contains("\"activation_code\""))
        return body;
    static const QRegularExpression code(R"re(("activation_code"\s*:\s*")[^"\\]*")re");
    return QString::fromLatin1(body).replace(code, "\\1\"").toLatin1();
}

/// Whether the backend's own answer ended the request, which the cache must not cover up. It
/// leaves the stored copy as it was.
bool isRefusal(const HttpFailure& failure) {
    return failure.status() >= 400 && failure.status() <= 599;
}

QStringList withoutEntry(QStringList resources, const QString& resource) {
    resources.removeAll(resource);
    return resources;
}

} // namespace

ResponseCache::ResponseCache(Session& session, std::unique_ptr<CacheStore> store,
                             std::function<QString()> language)
    : m_session(session), m_store(std::move(store)), m_language(std::move(language)) {}

Task<HttpResponse> ResponseCache::intercept(HttpRequest request, Next next) {
    if (request.path.encoded() == kAnswersPath)
        return upload(std::move(request), std::move(next));
    if (request.isWrite() || request.offline == Offline::never)
        return next(std::move(request));
    return read(std::move(request), std::move(next));
}

Task<HttpResponse> ResponseCache::read(HttpRequest request, Next next) {
    const CacheStore::Key key{request.path.encoded() + u'?' + request.query, m_language()};
    const int generation = m_session.generation();
    // An upload that ends while the history is on its way may be missing from it.
    const qsizetype includedUploads =
        request.path.encoded() == kHistoryPath ? uploadsSinceHistory().size() : 0;
    try {
        HttpResponse response = co_await next(request);
        auto file = [this, key, generation, includedUploads,
                     isProfile = request.path.encoded() == kProfilePath, body = response.body] {
            if (generation != m_session.generation())
                return;
            if (isProfile)
                m_session.setTicketCode(ticketCodeIn(body));
            keep({key, body});
            m_keptForOversized.set(withoutEntry(m_keptForOversized.value(), key.resource));
            if (includedUploads > 0)
                setUploadsSinceHistory(uploadsSinceHistory().mid(includedUploads));
        };
        if (request.decodesAnswer)
            response.keep = std::move(file);
        else
            file();
        co_return response;
    } catch (const HttpFailure& failure) {
        if (isRefusal(failure) || generation != m_session.generation() ||
            request.offline == Offline::fresh)
            throw;
        const std::optional<QByteArray> body = find(key);
        if (!body)
            throw;
        // The stored copy is the best there is, but the learner hears why it is no newer.
        if (failure.kind() == HttpFailure::Kind::oversizedAnswer) {
            logWarning("A stored copy answers in place of an answer too large", failure);
            QStringList kept = withoutEntry(m_keptForOversized.value(), key.resource);
            kept.append(key.resource);
            m_keptForOversized.set(std::move(kept));
        }
        co_return HttpResponse{.status = 200, .body = *body};
    }
}

Task<HttpResponse> ResponseCache::upload(HttpRequest request, Next next) {
    const int generation = m_session.generation();
    const HttpResponse response = co_await next(request);
    if (generation == m_session.generation() && !m_session.account().isEmpty())
        setUploadsSinceHistory(uploadsSinceHistory() + QByteArrayList{request.body});
    co_return response;
}

const QByteArrayList& ResponseCache::uploadsSinceHistory() {
    if (!m_uploads) {
        m_uploads = find(kUploadsKey).value_or(QByteArray()).split('\n');
        m_uploads->removeAll(QByteArray());
    }
    return *m_uploads;
}

void ResponseCache::setUploadsSinceHistory(QByteArrayList uploads) {
    keep({kUploadsKey, uploads.join('\n')});
    m_uploads = std::move(uploads);
}

void ResponseCache::adoptEarlyAnswers() {
    m_uploads.reset();
    for (Entry& entry : std::exchange(m_early, {}))
        keep(std::move(entry));
}

void ResponseCache::clear() {
    m_keptForOversized.set({});
    m_early.clear();
    m_uploads.reset();
    m_store->clear();
}

void ResponseCache::keep(Entry entry) {
    if (m_session.account().isEmpty()) {
        std::erase_if(m_early,
                      [&](const Entry& early) { return early.key.resource == entry.key.resource; });
        m_early.push_back(std::move(entry));
        return;
    }
    entry.body = withoutActivationCodes(entry.body);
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
