#pragma once

#include "ui/controls/text_controller.h"

#include <array>

namespace quarn {

enum class KilometerField { start, distance, end };

/// The two odometer readings and the distance of a drive, kept consistent: when one is edited, the
/// one of the other two that was edited less recently gives way.
class KilometerFields {
public:
    /// Fills in what is known. A start counts as edited, and so is trusted over the other two.
    void prefill(std::optional<double> start, std::optional<double> end);
    /// The learner has typed `text`, or a recording has supplied it.
    void edit(KilometerField field, const QString& text);

    TextController& controller(KilometerField field) { return m_texts[int(field)]; }
    const QString& text(KilometerField field) const { return m_texts[int(field)].text(); }
    /// Read as the chosen language writes a number (see `readTypedNumber`); nothing if the text
    /// reads as none.
    std::optional<double> reading(KilometerField field) const;
    /// The reading, or 0.
    double value(KilometerField field) const { return reading(field).value_or(0); }
    /// Empty if the field is valid.
    QString error(KilometerField field) const;

private:
    void recalcOtherTwoFields(KilometerField edited);

    std::array<TextController, 3> m_texts;
    /// The number of each field's latest edit, 0 for none. Unlike a time, it cannot tie or jump.
    std::array<int, 3> m_editedAt{};
    int m_edits = 0;
};

} // namespace quarn
