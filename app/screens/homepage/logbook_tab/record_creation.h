#pragma once

#include "app/models/ref.h"
#include "core/task.h"

#include <QCryptographicHash>
#include <QSet>
#include <QUuid>

#include <functional>

namespace quarn {

/// Brings one new record to the backend, however many tries that takes. A try that failed may have
/// arrived all the same, so all of them carry the same request id, and the backend creates the
/// record once.
template <class Record>
class RecordCreation {
public:
    using Create = std::function<Task<Ref<Record>>(QByteArray requestId)>;
    using Change = std::function<Task<Ref<Record>>(QString id)>;

    /// `version` is what this try sends, as bytes. Once this has succeeded, the backend holds the
    /// record once, and as this try gives it.
    Task<Ref<Record>> save(QByteArray version, Create create, Change change) {
        m_versions.insert(QCryptographicHash::hash(version, QCryptographicHash::Sha256));
        if (!m_created)
            m_created = co_await create(m_requestId);
        // The backend has kept the version that reached it first, which need not be this one.
        if (m_versions.size() > 1)
            m_created = co_await change(m_created->id);
        co_return m_created;
    }

private:
    QByteArray m_requestId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    /// A digest of each version that was sent.
    QSet<QByteArray> m_versions;
    Ref<Record> m_created;
};

} // namespace quarn
