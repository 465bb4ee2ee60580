#include "app/screens/homepage/logbook_tab/drive/kilometer_fields.h"

#include "app/screens/homepage/logbook_tab/logbook_look.h"
#include "intl_extractor/intl.h"
#include "intl_extractor/number_marks.h"

namespace quarn {

using enum KilometerField;

namespace {

/// A stored reading as it is, so that saving the drive again sends it unchanged.
QString readingText(double kilometers) {
    return writeTypedNumber(kilometers, 3, numberMarks());
}

} // namespace

void KilometerFields::prefill(std::optional<double> first, std::optional<double> last) {
    if (first) {
        controller(start).setText(readingText(*first));
        m_editedAt[int(start)] = ++m_edits;
    }
    if (last)
        controller(end).setText(readingText(*last));
    if (first && last)
        controller(distance).setText(wholeKilometers(*last - *first));
}

void KilometerFields::edit(KilometerField field, const QString& text) {
    controller(field).setText(text);
    m_editedAt[int(field)] = ++m_edits;
    recalcOtherTwoFields(field);
}

void KilometerFields::recalcOtherTwoFields(KilometerField edited) {
    const KilometerField first = edited == start ? distance : start;
    const KilometerField second = edited == end ? distance : end;
    const KilometerField yielding =
        m_editedAt[int(first)] > m_editedAt[int(second)] ? second : first;
    const KilometerField kept = yielding == first ? second : first;
    // A text that reads as no number gives nothing to reckon with; its field says so.
    if (!reading(edited) || (!reading(kept) && !text(kept).isEmpty()))
        return;
    const double result = yielding == end
                              ? value(start) + value(distance)
                              : value(end) - value(yielding == start ? distance : start);
    if (result > 0)
        controller(yielding).setText(wholeKilometers(result));
}

std::optional<double> KilometerFields::reading(KilometerField field) const {
    return readTypedNumber(text(field), numberMarks());
}

QString KilometerFields::error(KilometerField field) const {
    const bool empty = text(field).isEmpty();
    if (!empty && !reading(field))
        return intl("Keine gültige Zahl");
    switch (field) {
    case start:
        if (empty)
            return intl("Startkilometer angeben");
        return value(start) == 0 ? intl("Muss größer als 0 sein") : QString();
    case distance:
        if (empty)
            return intl("Distanz angeben");
        if (value(distance) == 0)
            return "Zu kurze Strecke";
        return value(distance) >= 1000 ? "Strecke zu lang" : "";
    case end:
        if (empty)
            return intl("Endkilometer angeben");
        if (text(start).isEmpty() || value(end) < value(start))
            return intl("Muss größer sein als Startwert");
    }
    return {};
}

} // namespace quarn
