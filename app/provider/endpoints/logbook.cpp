/*
 * Reads and changes the learner's logbook with its entries, cars and companions, and fetches PDF
 * exports of it. Entries, companions and signatures travel as multipart forms, which Call never
 * queues; cars travel as JSON. The exports bypass Call and ask the parser for raw bytes, since
 * there is no record to decode.
 */
#include "app/models/records/transfer.h"
#include "app/provider/api_provider_base.h"
#include "app/provider/endpoints/call.h"

namespace quarn {

// The caller chooses the offline policy, as this read has no fixed one.
Task<Ref<V2Logbook>> ApiProviderBase::getV2StudentLogbook(Offline offline) {
    return Call(parser(), "GET", "v2/student/logbook").offline(offline);
}

Task<Ref<V2LogbookEntry>> ApiProviderBase::postV2StudentLogbookEntry(const MultipartBody& form,
                                                                     const QByteArray& requestId) {
    // form() already sets the offline policy, so an offline() placed after it would override that.
    // The request id lets a caller repeat a creation under the same id after an unclear failure;
    // an empty one counts as a new request.
    return Call(parser(), "POST", "v2/student/logbook/entry").form(form).requestId(requestId);
}

Task<Ref<V2LogbookEntry>> ApiProviderBase::patchV2StudentLogbookEntry(const QString& id,
                                                                      const MultipartBody& form) {
    // Takes no request id: the entry's own id in the path already says what is changed.
    return Call(parser(), "PATCH", ApiPath("v2/student/logbook/entry") / id).form(form);
}

Task<> ApiProviderBase::deleteV2StudentLogbookEntry(const QString& id) {
    return Call(parser(), "DELETE", ApiPath("v2/student/logbook/entry") / id);
}

Task<List<V2LogbookEntryDataPoint>>
ApiProviderBase::getV2StudentLogbookEntryDataPoints(const QString& id) {
    return Call(parser(), "GET", ApiPath("v2/student/logbook/entry") / id / "data-points");
}

Task<Ref<V2LogbookCar>> ApiProviderBase::postV2StudentLogbookCar(const V2LogbookCarPut& put,
                                                                 const QByteArray& requestId) {
    // Being JSON and not a form, this request keeps the default offline policy, so the request id
    // matters for a repeated send as well.
    return Call(parser(), "POST", "v2/student/logbook/car").json(put).requestId(requestId);
}

Task<Ref<V2LogbookCar>> ApiProviderBase::patchV2StudentLogbookCar(const QString& id,
                                                                  const V2LogbookCarPut& put) {
    return Call(parser(), "PATCH", ApiPath("v2/student/logbook/car") / id).json(put);
}

Task<> ApiProviderBase::deleteV2StudentLogbookCar(const QString& id) {
    return Call(parser(), "DELETE", ApiPath("v2/student/logbook/car") / id);
}

Task<Ref<V2LogbookCompanion>>
ApiProviderBase::postV2StudentLogbookCompanion(const MultipartBody& form,
                                               const QByteArray& requestId) {
    return Call(parser(), "POST", "v2/student/logbook/companion").form(form).requestId(requestId);
}

Task<Ref<V2LogbookCompanion>>
ApiProviderBase::patchV2StudentLogbookCompanion(const QString& id, const MultipartBody& form) {
    return Call(parser(), "PATCH", ApiPath("v2/student/logbook/companion") / id).form(form);
}

// Answers with the companion's record, while deleting an entry or a car returns nothing.
Task<Ref<V2LogbookCompanion>> ApiProviderBase::deleteV2StudentLogbookCompanion(const QString& id) {
    return Call(parser(), "DELETE", ApiPath("v2/student/logbook/companion") / id);
}

Task<Ref<V2Logbook>>
ApiProviderBase::patchV2StudentLogbookApplicantSignature(const MultipartFile& signature) {
    // The picture is the sole part of a multipart form, under the field name "signature". The
    // parent's signature uses the same field name and differs in the path.
    return Call(parser(), "PATCH", "v2/student/logbook/applicant-signature")
        .file("signature", signature);
}

Task<Ref<V2Logbook>>
ApiProviderBase::patchV2StudentLogbookParentSignature(const MultipartFile& signature) {
    return Call(parser(), "PATCH", "v2/student/logbook/parent-signature")
        .file("signature", signature);
}

Task<QByteArray> ApiProviderBase::getV2StudentLogbookRangePdf() {
    // The fixed dates, day first, span the years 1000 to 3000, so in practice the export covers
    // the whole logbook.
    return parser().getBinary("v2/student/logbook/range/pdf",
                              {{"start", "01.01.1000"}, {"end", "01.01.3000"}});
}

Task<QByteArray> ApiProviderBase::getV2StudentLogbookListTypePdf(const QString& listTypes) {
    return parser().getBinary("v2/student/logbook/list-type/pdf", {{"listTypes", listTypes}});
}

Task<QByteArray> ApiProviderBase::getV2StudentLogbookCompanionPdf(const QString& companionIds) {
    // The ids arrive as one ready-made string and fill a single query parameter. Its key is
    // spelled "companionIDs", unlike the C++ name, and the one for cars likewise.
    return parser().getBinary("v2/student/logbook/companion/pdf", {{"companionIDs", companionIds}});
}

Task<QByteArray> ApiProviderBase::getV2StudentLogbookCarPdf(const QString& carIds) {
    return parser().getBinary("v2/student/logbook/car/pdf", {{"carIDs", carIds}});
}

} // namespace quarn
