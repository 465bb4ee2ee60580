#pragma once

#include "app/models/records/logbook.h"
#include "app/screens/homepage/logbook_tab/drive/kilometer_fields.h"

namespace quarn {

/// A signature of a drive: the one that the backend keeps, or a fresh one, which replaces it.
struct DraftSignature {
    Ref<V2Image> stored;
    std::optional<QByteArray> drawn;

    QString error() const;
};

/// What the drive form holds, and what is wrong with it. An error text is empty if all is well.
class DriveDraft : public Notifier {
public:
    /// Without an `entry` it goes on from the logbook's latest drive.
    DriveDraft(const V2Logbook& logbook, const Ref<V2LogbookEntry>& entry);

    /// Every change by the learner goes through one of these four.
    template <class T, class Value>
    void edit(T& field, const Value& value) {
        field = value;
        markChanged();
    }
    /// The companion has to sign for a stored drive again.
    void editKilometers(KilometerField field, const QString& text);
    /// A signature is that of the companion who gave it, so another companion signs anew.
    void editCompanion(const QString& id);
    void markChanged();
    bool isChanged() const { return m_changed; }

    QString carError() const;
    QString dateError() const;
    QString routeError() const;
    QString weatherError() const;
    QString roadError() const;
    /// All errors in the order of the form, each text once.
    QStringList errors() const;
    bool exceedsKilometerLimit() const;

    V2LogbookEntryPut toPut(const List<V2LogbookEntryDataPoint>& points) const;

    std::optional<QString> carID;
    std::optional<QString> companionID;
    DateTime date;
    KilometerFields kilometers;
    QStringList route;
    QStringList weather;
    QStringList road;
    DraftSignature studentSignature;
    DraftSignature companionSignature;
    /// The distance comes from a recording, and should be compared with the odometer.
    bool recordingStopped = false;

private:
    bool m_isStored;
    bool m_changed = false;
};

} // namespace quarn
