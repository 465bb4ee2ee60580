/*
 * Loads and changes the logbook, and finds out what became of a save that got no answer. Creations
 * pass through `createOnce`, which keeps the request id of a repeated try. Drives, companions and
 * signatures also pass through `untilReloadTells`, which notes an unanswered write in
 * `m_person.writesInDoubt` and throws UnansweredWrite with a task for its outcome. `savingLogbook`
 * around it plans a reload, and `reloadLogbook` stores the fresh book before `judgeWritesInDoubt`
 * settles the waiting outcomes. These shared steps compare `sessionGeneration()`, so a late answer
 * leaves the data of a new session alone.
 */
#include "app/models/codec.h"
#include "app/models/extensions/logbook.h"
#include "app/models/records/logbook.h"
#include "app/network/backend.h"
#include "app/network/http_failure.h"
#include "app/network/multipart_body.h"
#include "app/network/unanswered_write.h"
#include "app/provider/api_provider_fetch.h"
#include "core/log.h"

#include <QUuid>

// Each change gives the logbook a new list, so that whoever holds the old one can see the change.

namespace quarn {
namespace {

// The collections of new records, for `UnansweredCreations`.
constexpr char kDrives[] = "drives";
constexpr char kCars[] = "cars";
constexpr char kCompanions[] = "companions";

// The waits before the reloads in doubt.
constexpr Milliseconds kFirstReloadWait = 5s;
// The ceiling for the doubling in `planLogbookReload`.
constexpr Milliseconds kLongestReloadWait = 5min;

// Gives a new list in every case, also when no record has the id.
template <class T>
List<T> without(const List<T>& records, const QString& id) {
    return records.where([&](const Ref<T>& record) { return record->id != id; });
}

/// With `changed` in the place of the record that has its id, or else at the end.
template <class T>
List<T> with(const List<T>& records, const Ref<T>& changed) {
    // The replacement below happens in a copy, and the list passed in stays as it was.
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

// The record goes in as the text part "body". A signature that is not given adds no part at all,
// so the form differs from one with an empty picture.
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

/// Whether `companion`, as the backend gives it, is what `put` sends.
bool isShownBy(const V2LogbookCompanion& companion, const V2LogbookCompanionPut& put) {
    // The body's keys are a subset of the record's.
    return encodeJson(*decodeRecord<V2LogbookCompanionPut>(encodeJson(companion))) ==
           encodeJson(put);
}

/// For an update in doubt, which has no request id of its own.
QByteArray updateKey() {
    // Random, so each update has a doubt of its own. A creation uses its request id as the key
    // instead, and a repeated try thereby finds the doubt of the earlier one.
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// The kilometers are derived from the drives, so a new list of drives has to go through here.
// Setting `entries` directly would leave the old sums.
void setEntries(V2Logbook& logbook, List<V2LogbookEntry> entries) {
    logbook.entries = std::move(entries);
    V2LogbookExtension::recalculateLogbookKilometers(logbook);
}

/// Puts the drive `id` of `before` back at its place, unless it is back already.
void restoreEntry(V2Logbook& logbook, const List<V2LogbookEntry>& before, const QString& id) {
    const auto place =
        std::ranges::find(before, id, [](const Ref<V2LogbookEntry>& entry) { return entry->id; });
    // Nothing to do if the drive was not in the old list, or if it has come back meanwhile;
    // inserting it then would show it twice.
    if (place == before.end() ||
        logbook.entries.firstWhere([&](const auto& entry) { return entry->id == id; }))
        return;
    List<V2LogbookEntry> entries = logbook.entries.copy();
    // The list may have become shorter while the deletion was under way. A drive from place 3 goes
    // to place 2, the end, if only two drives are left.
    entries.insert(std::min(entries.size(), qsizetype(place - before.begin())), *place);
    setEntries(logbook, std::move(entries));
}

} // namespace

// Sends a creation so that a repeated try can be recognised. `content` stands for what is created
// and is compared with earlier unanswered tries in `collection`. `shows` tells whether a reloaded
// logbook contains the new record; without it the request is awaited directly and no reload judges
// it.
template <class T>
Task<T> ApiProvider::createOnce(QString collection, QByteArray content, QByteArray requestId,
                                std::function<Task<T>(QByteArray requestId)> create,
                                std::function<bool(const V2Logbook&, const QSet<QString>&)> shows) {
    const int generation = sessionGeneration();
    // Kept because the next step may replace the caller's id by that of an earlier try. If the
    // caller gives "B" and the request goes out as "A", the pair B to A is noted, and
    // `withdrawCreation("B")` can withdraw both.
    const QByteArray given = requestId;
    requestId = m_person.unansweredCreations.requestIdFor(collection, content, requestId);
    if (!given.isEmpty() && requestId != given &&
        !m_person.creationRequestIds.contains(given, requestId))
        m_person.creationRequestIds.insert(given, requestId);
    // Records that were there before cannot be the one that this try made.
    QSet<QString> before;
    // Without a logbook the set stays empty, and any matching record then counts as the new one.
    // Cars are not collected, since their creation passes no `shows`.
    if (logbook()) {
        for (const auto& record : logbook()->entries)
            before.insert(record->id);
        for (const auto& record : logbook()->companions)
            before.insert(record->id);
    }
    const auto made = [shows, before](const V2Logbook& book) { return shows(book, before); };
    try {
        T created = co_await (shows ? untilReloadTells(create(requestId), requestId, made)
                                    : create(requestId));
        if (generation == sessionGeneration())
            m_person.unansweredCreations.answered(requestId);
        co_return created;
    } catch (const HttpFailure& failure) {
        // A response settles the try, even if it is a refusal. Without one, the content is
        // remembered with its id for the next try.
        UnansweredCreations& tries = m_person.unansweredCreations;
        if (generation == sessionGeneration() && failure.response())
            tries.answered(requestId);
        else if (generation == sessionGeneration())
            tries.add(collection, content, requestId);
        // The caller still has to learn of the failure; the handler only keeps the record of
        // tries.
        throw;
    }
}

// Waits for `write` and turns a failure without a response into an UnansweredWrite, whose outcome
// a later reload settles. `key` identifies the doubt in `writesInDoubt`, and `shows` tells from a
// reloaded logbook whether the write arrived.
template <class T>
Task<T> ApiProvider::untilReloadTells(Task<T> write, QByteArray key,
                                      std::function<bool(const V2Logbook&)> shows) {
    const int generation = sessionGeneration();
    // Carries the failure out of its handler. The code below the handlers is reached only when
    // this is set, as every other path returns or throws.
    std::optional<HttpFailure> unanswered;
    try {
        T written = co_await write;
        if (generation == sessionGeneration()) {
            // This try may repeat one that is still in doubt, and its success settles that one
            // too. The entry leaves the map before it is completed, so whatever the completion
            // sets off no longer finds it there.
            if (const auto doubt = m_person.writesInDoubt.extract(key))
                doubt.mapped().outcome.complete(HttpResponse{.status = 200});
        }
        co_return written;
    } catch (const UnansweredWrite&) {
        throw; // Its queue tells the outcome.
    } catch (const HttpFailure& failure) {
        // The doubts now belong to another session, so the failure is passed on without being
        // noted.
        if (generation != sessionGeneration())
            throw;
        if (failure.response()) {
            // A refusal for good is told to whoever sent this try, so the doubt ends without
            // a word; a busy backend has told nothing yet.
            if (!isDeferral(failure)) {
                if (const auto doubt = m_person.writesInDoubt.extract(key)) {
                    doubt.mapped().outcome.fail(HttpFailure(
                        HttpFailure::Kind::cancelled, failure.path(), {"refused when sent again"}));
                }
            }
            throw;
        }
        unanswered = failure;
    }
    auto place = m_person.writesInDoubt.find(key);
    if (place == m_person.writesInDoubt.end()) {
        // The first unanswered try creates the outcome. Later tries with the same key share it, so
        // whoever waits since the first one is told as well.
        place = m_person.writesInDoubt
                    .emplace(key, WriteInDoubt{.cause = *unanswered, .shows = std::move(shows)})
                    .first;
    } else {
        // Only the test is renewed; outcome and cause stay those of the first try.
        place->second.shows = std::move(shows);
    }
    // A reload that has already begun may have been read before the write arrived. With three
    // reloads begun, only the fourth or a later one may judge this write.
    place->second.reloadsBefore = m_person.reloadsBegun;
    throw UnansweredWrite(*unanswered, place->second.outcome.task(),
                          UnansweredWrite::Known::byReload);
}

// Settles the writes that `reload` is late enough to judge. `book` must be that reload's own
// answer, as a record missing from it is taken to mean that the write never arrived.
void ApiProvider::judgeWritesInDoubt(const V2Logbook& book, int reload) {
    std::map<QByteArray, WriteInDoubt>& doubts = m_person.writesInDoubt;
    for (auto doubt = doubts.begin(); doubt != doubts.end();) {
        if (doubt->second.reloadsBefore >= reload) {
            ++doubt;
            continue;
        }
        // The iterator moves on before its node is taken out, and extraction from a `std::map`
        // leaves the other iterators valid. The write is out of the map before its outcome is
        // told.
        const auto judged = doubts.extract(doubt++);
        const WriteInDoubt& write = judged.mapped();
        if (write.shows(book))
            write.outcome.complete(HttpResponse{.status = 200});
        else
            write.outcome.fail(HttpFailure::notReceivedAfter(write.cause));
    }
}

// Passes result and failure through unchanged. It wraps `untilReloadTells` from outside, so the
// write is already noted as in doubt when the reload is planned.
template <class T>
Task<T> ApiProvider::savingLogbook(Task<T> save) {
    const int generation = sessionGeneration();
    try {
        co_return co_await save;
    } catch (const HttpFailure& failure) {
        // A response, even a refusal, tells what became of the save, so it needs no reload.
        if (!failure.response() && generation == sessionGeneration())
            doubtLogbook();
        throw;
    }
}

void ApiProvider::doubtLogbook() {
    m_person.logbookInDoubt = true;
    planLogbookReload();
}

void ApiProvider::planLogbookReload() {
    // One timer or reload is enough. A reload under way calls this function again at its end if
    // the doubt remains.
    if (m_person.logbookReload.isActive() || m_person.reloadingLogbook)
        return;
    // Doubles with each unanswered reload in a row: 5, 10, 20, 40, 80 and 160 seconds, and then
    // 320, which the ceiling cuts to 300. Limiting the exponent to 6 also keeps the shift in range
    // however long the backend is away.
    const Milliseconds wait = std::min<Milliseconds>(
        kFirstReloadWait * (1 << std::min(m_person.unansweredReloads, 6)), kLongestReloadWait);
    m_person.logbookReload = Clock::current().after(wait, [this] { reloadLogbookInDoubt(); });
}

void ApiProvider::reloadLogbookInDoubt() {
    // One reload at a time: the answer to one that is under way comes before any later.
    if (m_person.reloadingLogbook || !std::exchange(m_person.logbookInDoubt, false))
        return;
    // Clears the way for a new timer, since `planLogbookReload` sets none while one is active.
    m_person.logbookReload.cancel();
    // Any failure is only logged.
    launch(reloadLogbook());
}

// Loads the logbook afresh, settles the writes in doubt and plans a further reload if the backend
// told nothing. A failure is kept until this bookkeeping is done and then thrown.
Task<> ApiProvider::reloadLogbook() {
    const int generation = sessionGeneration();
    // The number orders reloads against writes: `untilReloadTells` notes how many had begun when a
    // write went without an answer.
    const int reload = ++m_person.reloadsBegun;
    m_person.reloadingLogbook = true;
    std::exception_ptr failed;
    bool answered = true;
    try {
        const Ref<V2Logbook> book = co_await fetchNotifyListeners(
            ApiProviderBase::getV2StudentLogbook(Offline::fresh), &PersonalData::logbook);
        // The new logbook is stored and announced by now, so whoever hears an outcome finds the
        // matching logbook.
        if (generation == sessionGeneration() && book)
            judgeWritesInDoubt(*book, reload);
    } catch (const HttpFailure& failure) {
        // A busy backend (503 while it starts, say) has not told what it holds either.
        answered = failure.response() && !isDeferral(failure);
        failed = std::current_exception();
    } catch (...) {
        // `answered` stays true here, so a failure of another kind, such as a body that cannot be
        // decoded, does not lengthen the wait.
        failed = std::current_exception();
    }
    if (generation == sessionGeneration()) {
        // Must come before the planning below, which does nothing while this flag is set.
        m_person.reloadingLogbook = false;
        m_person.unansweredReloads = answered ? 0 : m_person.unansweredReloads + 1;
        m_person.logbookInDoubt = m_person.logbookInDoubt || !answered;
        // Also after a save that went without an answer while this reload was under way.
        if (m_person.logbookInDoubt)
            planLogbookReload();
    }
    if (failed)
        std::rethrow_exception(failed);
}

Task<Ref<V2Logbook>> ApiProvider::getV2StudentLogbook() {
    // An ordinary load takes no reload number and judges no writes in doubt; `reloadLogbook` does
    // both.
    return fetchNotifyListeners(ApiProviderBase::getV2StudentLogbook(), &PersonalData::logbook);
}

Task<Ref<V2LogbookEntry>>
ApiProvider::postV2StudentLogbookEntryWithSignatures(V2LogbookEntryPut put, Signature companion,
                                                     Signature student, QByteArray requestId) {
    // Built once and copied into the closure below, which needs it when `createOnce` calls it with
    // the final request id.
    const MultipartBody form = entryForm(put, companion, student);
    const auto shows = [put](const V2Logbook& book, const QSet<QString>& before) {
        return std::ranges::any_of(book.entries, [&](const Ref<V2LogbookEntry>& drive) {
            return !before.contains(drive->id) && LogbookEntryPutExtension::isShownBy(*drive, put);
        });
    };
    // Inside out: `createOnce` settles the request id, `untilReloadTells` in it notes a doubt, and
    // `fetchLogbookEntry` plans the reload and stores the drive.
    co_return co_await fetchLogbookEntry(createOnce<Ref<V2LogbookEntry>>(
        kDrives, LogbookEntryPutExtension::identity(put), requestId,
        [this, form](QByteArray id) { return postV2StudentLogbookEntry(form, id); }, shows));
}

Task<Ref<V2LogbookEntry>>
ApiProvider::patchV2StudentLogbookEntryWithSignatures(QString id, V2LogbookEntryPut put,
                                                      Signature companion, Signature student) {
    // An update looks for the known id with the new content. The drive alone proves nothing, as it
    // was there before the update.
    const auto shows = [id, put](const V2Logbook& book) {
        return std::ranges::any_of(book.entries, [&](const Ref<V2LogbookEntry>& drive) {
            return drive->id == id && LogbookEntryPutExtension::isShownBy(*drive, put);
        });
    };
    // The form is a temporary that the request takes by reference. It lives until the whole
    // expression ends, and because the `co_await` is part of that expression, until the answer is
    // there.
    co_return co_await fetchLogbookEntry(untilReloadTells(
        patchV2StudentLogbookEntry(id, entryForm(put, companion, student)), updateKey(), shows));
}

Task<Ref<V2LogbookEntry>> ApiProvider::fetchLogbookEntry(Task<Ref<V2LogbookEntry>> fetch) {
    // Replaces the drive or appends a new one. The logbook is looked up when the answer arrives,
    // since it may have been replaced during the wait.
    const auto store = [this](const Ref<V2LogbookEntry>& entry) {
        if (logbook())
            setEntries(*logbook(), with(logbook()->entries, entry));
    };
    return fetchNotifyListeners(savingLogbook(std::move(fetch)), store);
}

Task<> ApiProvider::deleteV2StudentLogbookEntry(QString id) {
    // Kept to recognise a logbook that was replaced during the request. A new one has its own list
    // of drives, and the old drive must not be put into it.
    const Ref<V2Logbook> book = logbook();
    const List<V2LogbookEntry> before = book ? book->entries : List<V2LogbookEntry>();
    // After a deletion, the same drive entered again is meant as a new one, so earlier unanswered
    // tries no longer count.
    m_person.unansweredCreations.forget(kDrives);
    // The drive disappears before the request is sent. `before` keeps the old list untouched,
    // since `without` makes a new one.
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

Task<Ref<V2LogbookCar>> ApiProvider::postV2StudentLogbookCar(V2LogbookCarPut put,
                                                             QByteArray requestId) {
    // Passes no `shows`, so no reload judges a new car. If the save goes unanswered and is sent
    // later, `storeCarWhenSent` adds the car from that answer.
    return fetchLogbookCar(createOnce<Ref<V2LogbookCar>>(
        kCars, encodeJson(put), requestId,
        [this, put](QByteArray id) { return ApiProviderBase::postV2StudentLogbookCar(put, id); }));
}

Task<Ref<V2LogbookCar>> ApiProvider::patchV2StudentLogbookCar(QString id, V2LogbookCarPut put) {
    return fetchLogbookCar(ApiProviderBase::patchV2StudentLogbookCar(id, put));
}

// Stores the car at once or, after an UnansweredWrite, when its outcome arrives. The exception is
// thrown on in either session, so the caller learns that the save is still open.
Task<Ref<V2LogbookCar>> ApiProvider::fetchLogbookCar(Task<Ref<V2LogbookCar>> fetch) {
    const int generation = sessionGeneration();
    try {
        co_return co_await fetchNotifyListeners(savingLogbook(std::move(fetch)),
                                                [this](const auto& car) { storeCar(car); });
    } catch (const UnansweredWrite& queued) {
        if (generation == sessionGeneration())
            launch(storeCarWhenSent(queued.outcome()));
        throw;
    }
}

void ApiProvider::storeCar(const Ref<V2LogbookCar>& car) {
    if (!logbook())
        return;
    // A changed car moves to the end, while drives and companions keep their place. `without` has
    // made a new list, so the append does not touch the old one.
    logbook()->cars = without(logbook()->cars, car->id);
    logbook()->cars.append(car);
}

Task<> ApiProvider::storeCarWhenSent(Task<HttpResponse> outcome) {
    const int generation = sessionGeneration();
    // Waits until the outcome is there, good or bad; `result()` below then gives the answer or
    // throws.
    co_await outcome.settled();
    // The sending may happen much later, when another account is signed in. Its logbook must not
    // receive this car.
    if (generation != sessionGeneration())
        co_return;
    HttpResponse answer;
    try {
        answer = outcome.result();
    } catch (const HttpFailure&) {
        co_return; // A refusal is told where the car was saved, and a withdrawn car never comes.
    }
    try {
        // The body is decoded before anything is stored, so an unreadable answer leaves the
        // logbook unchanged and is only logged.
        storeCar(decodeAnswer<V2LogbookCar>(answer.body));
        notifyListeners();
    } catch (const std::exception& failure) {
        logWarning("Kept the logbook as it was after a car was sent again", failure);
    }
}

Task<> ApiProvider::deleteV2StudentLogbookCar(QString id) {
    m_person.unansweredCreations.forget(kCars);
    // Unlike a drive, a car stays visible until the backend has confirmed. A failure throws here,
    // and nothing has to be put back.
    co_await ApiProviderBase::deleteV2StudentLogbookCar(id);
    if (logbook())
        logbook()->cars = without(logbook()->cars, id);
    notifyListeners();
}

// Withdraws a creation under the id its caller knows, and also under the ids it was really sent
// with. `createOnce` notes those when it reuses the id of an earlier try.
void ApiProvider::withdrawCreation(const QByteArray& requestId) {
    OfflineQueue& queue = backend().offlineQueue();
    queue.withdraw(requestId);
    for (const QByteArray& earlier : m_person.creationRequestIds.values(requestId))
        queue.withdraw(earlier);
}

Task<Ref<V2LogbookCompanion>> ApiProvider::postV2StudentLogbookCompanionWithSignatures(
    V2LogbookCompanionPut put, Signature application, QByteArray requestId) {
    const MultipartBody form = companionForm(put, application);
    // A companion counts as the new one only if its id was unknown before the try and its content
    // equals what was sent. An older companion with the same data therefore does not pass for it.
    const auto shows = [put](const V2Logbook& book, const QSet<QString>& before) {
        return std::ranges::any_of(book.companions, [&](const Ref<V2LogbookCompanion>& companion) {
            return !before.contains(companion->id) && isShownBy(*companion, put);
        });
    };
    co_return co_await fetchLogbookCompanion(createOnce<Ref<V2LogbookCompanion>>(
        kCompanions, encodeJson(put), requestId,
        [this, form](QByteArray id) { return postV2StudentLogbookCompanion(form, id); }, shows));
}

Task<Ref<V2LogbookCompanion>>
ApiProvider::patchV2StudentLogbookCompanionWithSignatures(QString id, V2LogbookCompanionPut put,
                                                          Signature application) {
    const auto shows = [id, put](const V2Logbook& book) {
        return std::ranges::any_of(book.companions, [&](const Ref<V2LogbookCompanion>& companion) {
            return companion->id == id && isShownBy(*companion, put);
        });
    };
    // The key is new for each call, so two updates of the same companion are judged separately.
    co_return co_await fetchLogbookCompanion(untilReloadTells(
        patchV2StudentLogbookCompanion(id, companionForm(put, application)), updateKey(), shows));
}

Task<Ref<V2LogbookCompanion>>
ApiProvider::fetchLogbookCompanion(Task<Ref<V2LogbookCompanion>> fetch) {
    const auto store = [this](const Ref<V2LogbookCompanion>& companion) {
        if (logbook())
            logbook()->companions = with(logbook()->companions, companion);
    };
    return fetchNotifyListeners(savingLogbook(std::move(fetch)), store);
}

Task<> ApiProvider::deleteV2StudentLogbookCompanion(QString id) {
    m_person.unansweredCreations.forget(kCompanions);
    // The companion leaves the list only after the backend has agreed; the record in the answer is
    // not used.
    co_await ApiProviderBase::deleteV2StudentLogbookCompanion(id);
    if (logbook())
        logbook()->companions = without(logbook()->companions, id);
    notifyListeners();
}

Task<Ref<V2Logbook>> ApiProvider::patchV2StudentLogbookApplicantSignature(QByteArray signature) {
    // The answer replaces the whole logbook. `signedAnew` reads the signature's present id before
    // the wait begins, as it has to be the id from before this change.
    co_return co_await fetchNotifyListeners(
        savingLogbook(untilReloadTells(ApiProviderBase::patchV2StudentLogbookApplicantSignature(
                                           multipartFilePngFromBytes(signature)),
                                       updateKey(), signedAnew(&V2Logbook::applicantSignature))),
        &PersonalData::logbook);
}

// Works like the applicant's signature but watches the other field, so a reload that shows only a
// new applicant signature does not confirm this one.
Task<Ref<V2Logbook>> ApiProvider::patchV2StudentLogbookParentSignature(QByteArray signature) {
    co_return co_await fetchNotifyListeners(
        savingLogbook(untilReloadTells(ApiProviderBase::patchV2StudentLogbookParentSignature(
                                           multipartFilePngFromBytes(signature)),
                                       updateKey(), signedAnew(&V2Logbook::parentSignature))),
        &PersonalData::logbook);
}

std::function<bool(const V2Logbook&)> ApiProvider::signedAnew(Ref<V2Image> V2Logbook::* signature) {
    // The backend keeps each picture under an id of its own.
    const Ref<V2Image> before = logbook() ? (*logbook()).*signature : Ref<V2Image>();
    // Copied now, because the logbook may be replaced before the test runs. If the id was "a", a
    // book with picture "b" shows the new signature, while one with "a" or without a picture does
    // not.
    const QString id = before ? before->id : QString();
    return [signature, id](const V2Logbook& book) {
        const Ref<V2Image>& now = book.*signature;
        return now && now->id != id;
    };
}

} // namespace quarn
