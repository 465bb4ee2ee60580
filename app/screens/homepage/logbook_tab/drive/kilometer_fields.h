#pragma once

#include "core/typed_number.h"
#include "ui/controls/text_controller.h"

#include <array>

namespace quarn {

enum class KilometerField { start, distance, end };

/// The two odometer readings and the distance of a drive, kept consistent: when one is edited, the
/// one of the other two that was edited less recently gives way. What is reckoned keeps the
/// decimals of the readings that it comes from, so that start + distance = end holds as written,
/// and it is emptied while one of them reads as no number.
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
    /// Whether the field holds a text that is no number, such as "1,000.5" in German.
    bool readsAsNoNumber(KilometerField field) const {
        return !text(field).isEmpty() && !reading(field);
    }
    /// The reading, or 0.
    double value(KilometerField field) const { return reading(field).value_or(0); }
    /// Empty if the field is valid.
    QString error(KilometerField field) const;

private:
    void recalcOtherTwoFields(KilometerField edited);
    struct Reckoned {
        double value;
        QString text;
    };
    /// `yielding` from the other two, or nothing while one of them reads as no number.
    std::optional<Reckoned> reckoned(KilometerField yielding) const;
    /// An empty field counts as 0, as long as nothing is typed.
    std::optional<TypedNumber> operand(KilometerField field) const;

    std::array<TextController, 3> m_texts;
    /// The number of each field's latest edit, 0 for none. Unlike a time, it cannot tie or jump.
    std::array<int, 3> m_editedAt{};
    int m_edits = 0;
};

} // namespace quarn
