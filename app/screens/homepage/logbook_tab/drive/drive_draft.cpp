/*
 * Holds the values of the drive form, fills them in at the start and checks them. The constructor
 * takes what a given entry has and completes it from the logbook, then keeps a snapshot that
 * changes() compares with. Edits notify the listeners, and the error functions work out their
 * texts from the current values on each call, so no error state can go stale.
 */
#include "app/screens/homepage/logbook_tab/drive/drive_draft.h"

#include "intl_extractor/intl.h"

namespace quarn {
namespace {

using enum KilometerField;

constexpr double kLongestDriveKilometers = 500;

template <class Record>
std::optional<QString> firstOf(std::optional<QString> own, std::optional<QString> latest,
                               const List<Record>& records) {
    // The drive's own value wins, then that of the latest drive, then the first record of the
    // list. With no records either, the choice stays empty.
    if (own || latest)
        return own ? own : latest;
    return records.isEmpty() ? std::nullopt : std::optional(records.front()->id);
}

std::optional<double> lastReading(const V2Logbook& logbook, const std::optional<QString>& carID) {
    Ref<V2LogbookEntry> last;
    for (const auto& entry : logbook.entries) {
        // Takes the latest drive of this car, not the highest reading. On equal dates the later
        // entry in the list wins. The result is empty without a car, without a drive of it, or if
        // that drive has no end reading.
        if (carID && entry->carID == carID && (!last || entry->date >= last->date))
            last = entry;
    }
    return last ? last->endKilometers : std::nullopt;
}

} // namespace

QString DraftSignature::error() const {
    return stored || drawn ? QString() : intl("Unterschrift fehlt");
}

DriveDraft::DriveDraft(const V2Logbook& logbook, const Ref<V2LogbookEntry>& entry)
    : m_isStored(entry) {
    const V2LogbookEntry drive = entry ? *entry : V2LogbookEntry{.date = DateTime::now()};
    // An empty logbook needs its own branch, as max_element would then return the end, which must
    // not be dereferenced.
    const V2LogbookEntry latest =
        logbook.entries.isEmpty()
            ? V2LogbookEntry()
            : **std::ranges::max_element(logbook.entries, {}, &V2LogbookEntry::date);
    carID = firstOf(drive.carID, latest.carID, logbook.cars);
    companionID = firstOf(drive.companionID, latest.companionID, logbook.companions);
    date = drive.date.toLocal();
    kilometers.prefill(drive.startKilometers, drive.endKilometers);
    // Depends on the car chosen above: a new drive starts at the reading where that car's last one
    // ended.
    if (!drive.startKilometers)
        kilometers.prefill(lastReading(logbook, carID), {});
    route = drive.waypoints;
    weather = drive.weatherConditions;
    road = drive.roadConditions;
    studentSignature.stored = drive.signatureStudent;
    companionSignature.stored = drive.signatureCompanion;
    // Has to stay last. Anything prefilled after the snapshot would count as a change by the
    // learner.
    m_opened = shown();
}

DriveDraft::Shown DriveDraft::shown() const {
    // The form shows the date to the minute, and a picker gives whole minutes: a new drive opens
    // with the seconds of now, which no choice of the learner's can bring back.
    constexpr qint64 kMinute = 60'000'000;
    DriveValues values = *this;
    const qint64 since = values.date.microsecondsSinceEpoch();
    // The double remainder rounds down even before 1970, where % gives a negative result: -10 s
    // leaves 50 s to subtract and lands on -60 s, the start of that minute.
    values.date = DateTime::fromMicroseconds(since - (since % kMinute + kMinute) % kMinute,
                                             values.date.isUtc());
    return {values, {kilometers.text(start), kilometers.text(distance), kilometers.text(end)}};
}

void DriveDraft::editKilometers(KilometerField field, const QString& text) {
    // Drops the stored and the drawn signature alike, before the listeners are told, so they see
    // both changes at once.
    if (m_isStored)
        companionSignature = {};
    kilometers.edit(field, text);
    notifyListeners();
}

void DriveDraft::editCompanion(const QString& id) {
    // Choosing the same companion again keeps the signature.
    if (companionID != id)
        companionSignature = {};
    edit(companionID, id);
}

QString DriveDraft::carError() const {
    return carID ? QString() : intl("Auto angeben");
}

QString DriveDraft::dateError() const {
    return date > DateTime::now() ? intl("Soll nicht in der Zukunft sein") : QString();
}

QString DriveDraft::routeError() const {
    return route.isEmpty() ? intl("Gib mindestens einen Ort an") : QString();
}

QString DriveDraft::weatherError() const {
    return weather.isEmpty() ? intl("Bitte mindestens ein Wetter auswählen") : QString();
}

QString DriveDraft::roadError() const {
    return road.isEmpty() ? intl("Bitte mindestens ein Straßenverhältnis auswählen") : QString();
}

QStringList DriveDraft::errors() const {
    QStringList errors{carError(),
                       dateError(),
                       kilometers.error(start),
                       kilometers.error(distance),
                       kilometers.error(end),
                       routeError(),
                       weatherError(),
                       roadError(),
                       studentSignature.error(),
                       companionSignature.error()};
    // Empty texts must go before the blank line is inserted below, or it would be removed with
    // them. Two missing signatures share one text and are listed once. With a valid date its text
    // is empty and no longer found, so no line is added.
    errors.removeAll(QString());
    errors.removeDuplicates();
    // The time field is marked along with the date, and its message is an empty line.
    if (const qsizetype index = errors.indexOf(dateError()); index >= 0)
        errors.insert(index + 1, QString());
    return errors;
}

bool DriveDraft::exceedsKilometerLimit() const {
    // Exactly 500 km still pass: 10000 to 10500 is accepted, 10000 to 10501 is not.
    return kilometers.value(end) - kilometers.value(start) > kLongestDriveKilometers;
}

// The signatures are left out, as they travel beside this record when a drive is saved.
V2LogbookEntryPut DriveDraft::toPut(const List<V2LogbookEntryDataPoint>& points) const {
    return {.startKilometers = kilometers.value(start),
            .endKilometers = kilometers.value(end),
            .waypoints = route,
            .date = date,
            .carID = carID,
            .companionID = companionID,
            .dataPoints = points,
            .weatherConditions = weather,
            .roadConditions = road};
}

} // namespace quarn
