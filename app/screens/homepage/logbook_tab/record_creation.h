#pragma once

#include "app/models/ref.h"
#include "core/task.h"

#include <QCryptographicHash>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

namespace quarn {

/// Brings one new record to the backend, however many tries that takes. A try that failed may have
/// arrived all the same, so all of them carry the same request id, and the backend creates the
/// record once. A try may outlive the form that keeps this, as a dialog's does.
template <class Record>
class RecordCreation {
public:
    using Create = std::function<Task<Ref<Record>>(QByteArray requestId)>;
    using Change = std::function<Task<Ref<Record>>(QString id)>;

    /// `version` is what this try sends, as bytes. Once this has succeeded, the backend holds the
    /// record once, and as this try gives it.
    Task<Ref<Record>> save(QByteArray version, Create create, Change change) const {
        return saving(m_tries, std::move(version), std::move(create), std::move(change));
    }

private:
    struct Tries {
        QByteArray requestId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        /// A digest of each version that was sent.
        QSet<QByteArray> versions;
        Ref<Record> created;
    };

    static Task<Ref<Record>> saving(std::shared_ptr<Tries> tries, QByteArray version, Create create,
                                    Change change) {
        tries->versions.insert(QCryptographicHash::hash(version, QCryptographicHash::Sha256));
        if (!tries->created)
            tries->created = co_await create(tries->requestId);
        // The backend has kept the version that reached it first, which need not be this one.
        if (tries->versions.size() > 1)
            tries->created = co_await change(tries->created->id);
        co_return tries->created;
    }

    std::shared_ptr<Tries> m_tries = std::make_shared<Tries>();
};

} // namespace quarn
