/*
 * Builds the request body for a companion and sends it, either as a change to a stored record or
 * as a new one. Which of the two is decided by whether a companion is given. Both ways send the
 * same body and signature.
 */
#include "app/screens/homepage/logbook_tab/manage/companion_request.h"

#include "app/models/codec.h"
#include "app/provider/api_provider.h"

namespace quarn {

V2LogbookCompanionPut unchangedCompanion(const Ref<V2LogbookCompanion>& companion) {
    // The body's keys are a subset of the record's, so no field can be forgotten this way.
    return companion ? *decodeRecord<V2LogbookCompanionPut>(encodeJson(companion))
                     : V2LogbookCompanionPut();
}

Task<Ref<V2LogbookCompanion>> saveCompanion(ApiProvider& api,
                                            const Ref<V2LogbookCompanion>& companion,
                                            RecordCreation<V2LogbookCompanion>& creation,
                                            const V2LogbookCompanionPut& put,
                                            const std::optional<QByteArray>& signature) {
    // Holds body and signature by value, since the task may outlast the references passed in.
    const auto change = [&api, put, signature](QString id) {
        return api.patchV2StudentLogbookCompanionWithSignatures(id, put, signature);
    };
    if (companion)
        return change(companion->id);
    // The first argument joins all that the request carries, so a redrawn signature alone makes it
    // differ.
    return creation.save(
        encodeJson(put) + signature.value_or(""),
        [&api, put, signature](QByteArray requestId) {
            return api.postV2StudentLogbookCompanionWithSignatures(put, signature, requestId);
        },
        change);
}

} // namespace quarn
