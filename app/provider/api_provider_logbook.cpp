#include "app/models/codec.h"
#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"
#include "app/network/http_failure.h"
#include "app/network/multipart_body.h"
#include "app/provider/api_provider_fetch.h"

// Each change gives the logbook a new list, so that whoever holds the old one can see the change.

namespace quarn {
namespace {

template <class T>
List<T> without(const List<T>& records, const QString& id) {
    return records.where([&](const Ref<T>& record) { return record->id != id; });
}

/// With `changed` in the place of the record that has its id, or else at the end.
template <class T>
List<T> with(const List<T>& records, const Ref<T>& changed) {
    List<T> result = records.copy();
    const auto place =
        std::ranges::find(result, changed->id, [](const Ref<T>& record) { return record->id; });
    if (place == result.end())
        result.append(changed);
    else
        *place = changed;
    return result;
}

using NamedSignature = std::pair<const char*, ApiProvider::Signature>;

MultipartBody formOf(const QByteArray& json, std::initializer_list<NamedSignature> signatures) {
    MultipartBody form;
    form.addText("body", json);
    for (const auto& [name, picture] : signatures) {
        if (picture)
            form.addFile(name, ApiProvider::multipartFilePngFromBytes(*picture));
    }
    return form;
}

MultipartBody entryForm(const V2LogbookEntryPut& put, const ApiProvider::Signature& companion,
                        const ApiProvider::Signature& student) {
    return formOf(encodeJson(put),
                  {{"signature_student", student}, {"signature_companion", companion}});
}

MultipartBody companionForm(const V2LogbookCompanionPut& put,
                            const ApiProvider::Signature& application) {
    return formOf(encodeJson(put), {{"signature_application", application}});
}

void setEntries(V2Logbook& logbook, List<V2LogbookEntry> entries) {
    logbook.entries = std::move(entries);
    V2LogbookExtension::recalculateLogbookKilometers(logbook);
}

/// Puts the drive `id` of `before` back at its place, unless it is back already.
void restoreEntry(V2Logbook& logbook, const List<V2LogbookEntry>& before, const QString& id) {
    const auto place =
        std::ranges::find(before, id, [](const Ref<V2LogbookEntry>& entry) { return entry->id; });
    if (place == before.end() ||
        logbook.entries.firstWhere([&](const auto& entry) { return entry->id == id; }))
        return;
    List<V2LogbookEntry> entries = logbook.entries.copy();
    entries.insert(std::min(entries.size(), qsizetype(place - before.begin())), *place);
    setEntries(logbook, std::move(entries));
}

} // namespace

Task<Ref<V2Logbook>> ApiProvider::getV2StudentLogbook() {
    return fetchNotifyListeners(ApiProviderBase::getV2StudentLogbook(), &PersonalData::logbook);
}

Task<Ref<V2LogbookEntry>>
ApiProvider::postV2StudentLogbookEntryWithSignatures(V2LogbookEntryPut put, Signature companion,
                                                     Signature student, QByteArray requestId) {
    co_return co_await fetchLogbookEntry(
        postV2StudentLogbookEntry(entryForm(put, companion, student), requestId));
}

Task<Ref<V2LogbookEntry>>
ApiProvider::patchV2StudentLogbookEntryWithSignatures(QString id, V2LogbookEntryPut put,
                                                      Signature companion, Signature student) {
    co_return co_await fetchLogbookEntry(
        patchV2StudentLogbookEntry(id, entryForm(put, companion, student)));
}

Task<Ref<V2LogbookEntry>> ApiProvider::fetchLogbookEntry(Task<Ref<V2LogbookEntry>> fetch) {
    return fetchNotifyListeners(std::move(fetch), [this](const Ref<V2LogbookEntry>& entry) {
        if (logbook())
            setEntries(*logbook(), with(logbook()->entries, entry));
    });
}

Task<> ApiProvider::deleteV2StudentLogbookEntry(QString id) {
    const Ref<V2Logbook> book = logbook();
    const List<V2LogbookEntry> before = book ? book->entries : List<V2LogbookEntry>();
    if (book)
        setEntries(*book, without(before, id));
    notifyListeners();
    try {
        co_await ApiProviderBase::deleteV2StudentLogbookEntry(id);
    } catch (const HttpFailure& failure) {
        // A refused drive is still there, and shows again. Without an answer the offline queue
        // sends the deletion later, and a drive that is gone already stays gone.
        if (failure.response() && failure.status() != 404 && book && logbook() == book) {
            restoreEntry(*book, before, id);
            notifyListeners();
        }
        throw;
    }
}

Task<Ref<V2LogbookCar>> ApiProvider::postV2StudentLogbookCar(V2LogbookCarPut put) {
    return fetchLogbookCar(ApiProviderBase::postV2StudentLogbookCar(put));
}

Task<Ref<V2LogbookCar>> ApiProvider::patchV2StudentLogbookCar(QString id, V2LogbookCarPut put) {
    return fetchLogbookCar(ApiProviderBase::patchV2StudentLogbookCar(id, put));
}

Task<Ref<V2LogbookCar>> ApiProvider::fetchLogbookCar(Task<Ref<V2LogbookCar>> fetch) {
    return fetchNotifyListeners(std::move(fetch), [this](const Ref<V2LogbookCar>& car) {
        if (!logbook())
            return;
        logbook()->cars = without(logbook()->cars, car->id);
        logbook()->cars.append(car);
    });
}

Task<> ApiProvider::deleteV2StudentLogbookCar(QString id) {
    co_await ApiProviderBase::deleteV2StudentLogbookCar(id);
    if (logbook())
        logbook()->cars = without(logbook()->cars, id);
    notifyListeners();
}

Task<Ref<V2LogbookCompanion>> ApiProvider::postV2StudentLogbookCompanionWithSignatures(
    V2LogbookCompanionPut put, Signature application, QByteArray requestId) {
    co_return co_await fetchLogbookCompanion(
        postV2StudentLogbookCompanion(companionForm(put, application), requestId));
}

Task<Ref<V2LogbookCompanion>>
ApiProvider::patchV2StudentLogbookCompanionWithSignatures(QString id, V2LogbookCompanionPut put,
                                                          Signature application) {
    co_return co_await fetchLogbookCompanion(
        patchV2StudentLogbookCompanion(id, companionForm(put, application)));
}

Task<Ref<V2LogbookCompanion>>
ApiProvider::fetchLogbookCompanion(Task<Ref<V2LogbookCompanion>> fetch) {
    return fetchNotifyListeners(std::move(fetch), [this](const Ref<V2LogbookCompanion>& companion) {
        if (logbook())
            logbook()->companions = with(logbook()->companions, companion);
    });
}

Task<> ApiProvider::deleteV2StudentLogbookCompanion(QString id) {
    co_await ApiProviderBase::deleteV2StudentLogbookCompanion(id);
    if (logbook())
        logbook()->companions = without(logbook()->companions, id);
    notifyListeners();
}

Task<Ref<V2Logbook>> ApiProvider::patchV2StudentLogbookApplicantSignature(QByteArray signature) {
    co_return co_await fetchNotifyListeners(
        ApiProviderBase::patchV2StudentLogbookApplicantSignature(
            multipartFilePngFromBytes(signature)),
        &PersonalData::logbook);
}

Task<Ref<V2Logbook>> ApiProvider::patchV2StudentLogbookParentSignature(QByteArray signature) {
    co_return co_await fetchNotifyListeners(
        ApiProviderBase::patchV2StudentLogbookParentSignature(multipartFilePngFromBytes(signature)),
        &PersonalData::logbook);
}

} // namespace quarn
