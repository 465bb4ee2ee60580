#pragma once

#include "app/models/records/logbook.h"
#include "app/screens/homepage/logbook_tab/drive/kilometer_fields.h"
#include "core/changes.h"

namespace quarn {

/// A signature of a drive: the one that the backend keeps, or a fresh one, which replaces it.
struct DraftSignature {
    Ref<V2Image> stored;
    std::optional<QByteArray> drawn;

    QString error() const;
    bool operator==(const DraftSignature&) const = default;
};

/// What the learner gives for a drive, beside its kilometres. Whatever is added here counts in
/// whether the form is changed.
struct DriveValues {
    std::optional<QString> carID;
    std::optional<QString> companionID;
    DateTime date;
    QStringList route;
    QStringList weather;
    QStringList road;
    DraftSignature studentSignature;
    DraftSignature companionSignature;
    /// A recording was started for the drive, and its points go with it.
    bool recorded = false;

    bool operator==(const DriveValues&) const = default;
};

/// What the drive form holds, and what is wrong with it. An error text is empty if all is well.
class DriveDraft : public Notifier, public DriveValues {
public:
    /// Without an `entry` it goes on from the logbook's latest drive.
    DriveDraft(const V2Logbook& logbook, const Ref<V2LogbookEntry>& entry);

    /// Every change by the learner goes through one of these three.
    template <class T, class Value>
    void edit(T& field, const Value& value) {
        field = value;
        notifyListeners();
    }
    /// The companion has to sign for a stored drive again.
    void editKilometers(KilometerField field, const QString& text);
    /// A signature is that of the companion who gave it, so another companion signs anew.
    void editCompanion(const QString& id);
    /// Against what the form opened with, the kilometres as they are written.
    Changes changes() const { return Changes::between(m_opened, shown()); }

    QString carError() const;
    QString dateError() const;
    QString routeError() const;
    QString weatherError() const;
    QString roadError() const;
    /// All errors in the order of the form, each text once.
    QStringList errors() const;
    bool exceedsKilometerLimit() const;

    V2LogbookEntryPut toPut(const List<V2LogbookEntryDataPoint>& points) const;

    KilometerFields kilometers;
    /// The distance comes from a recording, and should be compared with the odometer.
    bool recordingStopped = false;

private:
    struct Shown {
        DriveValues values;
        std::array<QString, 3> kilometers;

        bool operator==(const Shown&) const = default;
    };

    Shown shown() const;

    bool m_isStored;
    Shown m_opened;
};

} // namespace quarn
