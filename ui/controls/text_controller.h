#pragma once

#include "core/notifier.h"

namespace quarn {

/// The text of a `TextField`, for reading and changing it from code. It notifies on every change,
/// typed or set. Keep one in the state that builds the field.
class TextController : public Notifier {
public:
    TextController() = default;
    explicit TextController(QString text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    /// A different text puts the cursor at its end; the same text disturbs nothing.
    void setText(const QString& text);
    void clear() { setText({}); }

private:
    QString m_text;
};

/// A field's text while it is being edited, with the place of the cursor in it (in UTF-16 units).
struct TextEditing {
    QString text;
    qsizetype cursor = 0;
    /// Why a formatter refused the edit; the field shows it until the next edit.
    QString refusal = {};

    bool operator==(const TextEditing&) const = default;
};

/// Turns the text after an edit by typing, pasting or deleting into what the field shall hold, and
/// puts the cursor where it belongs in that: just after what was entered or deleted. Returning
/// `previous` refuses the edit, which is said with its `refusal`.
using InputFormatter =
    std::function<TextEditing(const TextEditing& edited, const TextEditing& previous)>;

namespace InputFormatters {
/// Takes only characters that match the regular expression, as in `allow("[0-9,.]", …)`. An edit
/// that brings any other is refused whole with `refusal`: leaving out what does not fit would
/// make "12e3" or "-5" another number.
InputFormatter allow(const QString& pattern, const QString& refusal);
InputFormatter digitsOnly();
/// Digits with decimal commas and points, which may also group thousands ("1.000,5"). The reader
/// of the number tells by the language which is which, and says when the text reads as none;
/// the refusal of another character says the same.
InputFormatter decimalNumber();
InputFormatter upperCase();
} // namespace InputFormatters

} // namespace quarn
