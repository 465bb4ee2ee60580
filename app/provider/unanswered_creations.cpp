/*
 * Remembers creations that got no answer by collection and content digest, so that the same
 * content finds its earlier request id again. `requestIdFor` only looks up; an entry appears
 * through `add` and goes through `answered` or `forget`.
 */
#include "app/provider/unanswered_creations.h"

#include <QCryptographicHash>
#include <QUuid>

namespace quarn {
namespace {

QByteArray digestOf(const QByteArray& content) {
    // Stands in for the content itself in the list. It covers the exact bytes, so content that is
    // merely formatted differently counts as another record.
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

} // namespace

QByteArray UnansweredCreations::requestIdFor(const QString& collection, const QByteArray& content,
                                             const QByteArray& requestId) const {
    const QByteArray digest = digestOf(content);
    for (const Try& earlier : m_tries) {
        if (earlier.collection == collection && earlier.digest == digest)
            return earlier.requestId;
    }
    // A new id is not remembered here; it is found again only if the caller passes it to `add`.
    return requestId.isEmpty() ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : requestId;
}

void UnansweredCreations::add(const QString& collection, const QByteArray& content,
                              const QByteArray& requestId) {
    const Try unanswered{collection, digestOf(content), requestId};
    const auto same = [&](const Try& earlier) {
        return earlier.collection == collection && earlier.digest == unanswered.digest;
    };
    // The first id stays: if the content is listed under id 1, adding it with id 2 changes
    // nothing, and `requestIdFor` goes on returning 1.
    if (std::ranges::none_of(m_tries, same))
        m_tries.push_back(unanswered);
}

void UnansweredCreations::answered(const QByteArray& requestId) {
    std::erase_if(m_tries, [&](const Try& earlier) { return earlier.requestId == requestId; });
}

void UnansweredCreations::forget(const QString& collection) {
    // Drops all tries of the collection, as an entry does not tell which record it may have
    // created.
    std::erase_if(m_tries, [&](const Try& earlier) { return earlier.collection == collection; });
}

} // namespace quarn
