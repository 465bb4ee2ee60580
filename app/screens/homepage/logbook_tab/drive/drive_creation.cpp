/*
 * Saves a new drive in up to two steps: a post that creates it, and a patch if different versions
 * were sent.
 */
#include "app/screens/homepage/logbook_tab/drive/drive_creation.h"

#include "app/models/codec.h"
#include "app/models/records/logbook.h"

#include <QCryptographicHash>

namespace quarn {

Task<> DriveCreation::save(ApiProvider& api, V2LogbookEntryPut put,
                           ApiProvider::Signature companion, ApiProvider::Signature student) {
    // Recorded before sending, since even a failed try may have arrived. A set also covers a
    // return to an earlier version: after A, B, A it still holds two digests, so the patch runs.
    m_versions.insert(
        QCryptographicHash::hash(encodeJson(put) + companion.value_or("") + student.value_or(""),
                                 QCryptographicHash::Sha256));
    if (!m_createdID) {
        const Ref<V2LogbookEntry> created = co_await api.postV2StudentLogbookEntryWithSignatures(
            put, companion, student, m_requestId);
        m_createdID = created->id;
    }
    // The backend has kept the version that reached it first, which need not be this one.
    if (m_versions.size() > 1)
        co_await api.patchV2StudentLogbookEntryWithSignatures(*m_createdID, put, companion,
                                                              student);
}

} // namespace quarn
