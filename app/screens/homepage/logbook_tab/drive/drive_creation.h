#pragma once

#include "app/provider/api_provider.h"

#include <QSet>
#include <QUuid>

namespace quarn {

/// Brings one new drive to the backend, however many tries that takes. A try that failed may have
/// arrived all the same, so all of them carry the same request id.
class DriveCreation {
public:
    /// Once this has succeeded, the backend holds the drive once, and as it is given here.
    Task<> save(ApiProvider& api, V2LogbookEntryPut put, ApiProvider::Signature companion,
                ApiProvider::Signature student);

private:
    QByteArray m_requestId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    /// A digest of each version of the drive that was sent.
    QSet<QByteArray> m_versions;
    std::optional<QString> m_createdID;
};

} // namespace quarn
