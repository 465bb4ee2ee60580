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

/// Turns what the user has typed or pasted into what the field shall hold; returning `previous`
/// refuses the edit. The cursor keeps its distance from the end.
using InputFormatter = std::function<QString(const QString& edited, const QString& previous)>;

namespace InputFormatters {
/// Keeps only what matches the regular expression, as in `allow("[0-9,.]")`.
InputFormatter allow(const QString& pattern);
InputFormatter digitsOnly();
InputFormatter upperCase();
} // namespace InputFormatters

} // namespace quarn
