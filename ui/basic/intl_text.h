#pragma once

#include "ui/tree/context.h"

#include <concepts>
#include <functional>

namespace quarn {

/// A German source text that is translated each time it is built, so that it follows a change of
/// language while it is shown. For a text composed before it appears and shown for a while, as
/// by a snack bar, where a text translated once would keep the language in which it was written.
struct IntlText {
    QString source;

    Element build(Context& context) const;
    /// In the current language.
    QString text() const;
};

/// A text that is worded anew in the current language each time it is shown, for a control that
/// stays while the language may change, such as a snack bar. It is a source text of the catalogue,
/// or a function that words a text of several pieces or with values. There is deliberately no way
/// from a finished `QString`: that would keep the language in which it was written.
///
///     .content = "Gespeichert"
///     .content = [count] { return i18nPlural("{amount} Fragen", {{"amount", count}}, count); }
class Wording {
public:
    /// No text.
    Wording() = default;
    /// A source text of the catalogue.
    Wording(const char* source);
    Wording(IntlText text);
    template <std::invocable Words>
        requires std::convertible_to<std::invoke_result_t<Words>, QString>
    Wording(Words words) : m_words(std::move(words)) {}

    /// A text that reads the same in every language, such as an address or a code.
    static Wording fixed(QString text);

    /// In the current language; empty for no text.
    QString text() const { return m_words ? m_words() : QString(); }
    bool isEmpty() const { return !m_words; }

private:
    std::function<QString()> m_words;
};

} // namespace quarn
