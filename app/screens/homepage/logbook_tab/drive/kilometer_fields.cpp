/*
 * Keeps start, distance and end of a drive in agreement as texts, with the rule that start plus
 * distance is end. Each edit stores the text, stamps the field with a rising number and then
 * recalculates one other field, chosen by those stamps. The numbers are read back from the text
 * controllers each time, so the texts are the only record of the values.
 */
#include "app/screens/homepage/logbook_tab/drive/kilometer_fields.h"

#include "intl_extractor/intl.h"
#include "intl_extractor/number_marks.h"

#include <cmath>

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
        // Only the start is stamped. If the learner then types a distance, the end has stamp 0 and
        // is recalculated, while the start stays.
        m_editedAt[int(start)] = ++m_edits;
    }
    if (last)
        controller(end).setText(readingText(*last));
    // This reads the two texts written above, so it has to come after them.
    if (const auto difference = first && last ? reckoned(distance) : std::nullopt)
        controller(distance).setText(difference->text);
}

void KilometerFields::edit(KilometerField field, const QString& text) {
    // The text must be in place before the recalculation, which reads it as an operand.
    controller(field).setText(text);
    m_editedAt[int(field)] = ++m_edits;
    recalcOtherTwoFields(field);
}

void KilometerFields::recalcOtherTwoFields(KilometerField edited) {
    const KilometerField first = edited == start ? distance : start;
    const KilometerField second = edited == end ? distance : end;
    // On a tie `first` yields. With nothing else edited, typing an end therefore recalculates the
    // start, and typing a start recalculates the distance. A result of 0 or less is not written:
    // start 100 with an empty end would give a distance of -100, so the distance keeps its text.
    const KilometerField yielding =
        m_editedAt[int(first)] > m_editedAt[int(second)] ? second : first;
    const std::optional<Reckoned> result = reckoned(yielding);
    // Nothing follows from a text that reads as no number, and what followed from it before
    // no longer does; the field that holds it says so.
    if (!result)
        controller(yielding).clear();
    else if (result->value > 0)
        controller(yielding).setText(result->text);
}

std::optional<KilometerFields::Reckoned> KilometerFields::reckoned(KilometerField yielding) const {
    const std::optional<TypedNumber> from = operand(yielding == end ? start : end);
    const std::optional<TypedNumber> by = operand(yielding == distance ? start : distance);
    if (!from || !by)
        return std::nullopt;
    // The end is a sum and the other two are differences from the end. For example, 12000.5 plus
    // 7.25 has two decimals at most, so it is rounded at a scale of 100 and gives 12007.75.
    const double sum = yielding == end ? from->value + by->value : from->value - by->value;
    // Only as many decimals as the readings have: 0.1 + 0.2 is 0.3.
    const int decimals = std::max(from->decimals, by->decimals);
    const double scale = std::pow(10.0, decimals);
    const double value = std::round(sum * scale) / scale;
    return Reckoned{value, writeTypedNumber(value, decimals, numberMarks())};
}

std::optional<TypedNumber> KilometerFields::operand(KilometerField field) const {
    if (text(field).isEmpty())
        return TypedNumber{};
    return readTyped(text(field), numberMarks());
}

std::optional<double> KilometerFields::reading(KilometerField field) const {
    return readTypedNumber(text(field), numberMarks());
}

QString KilometerFields::error(KilometerField field) const {
    const bool empty = text(field).isEmpty();
    // Unreadable text is sorted out first, because `value` would turn it into 0 and the checks
    // below would report the wrong problem.
    if (readsAsNoNumber(field))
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
