/*
 * Looks up texts when they are asked for, not when they are made, by keeping the source or a
 * function.
 */
#include "ui/basic/intl_text.h"

#include "intl_extractor/intl.h"
#include "ui/basic/text.h"

namespace quarn {

Element IntlText::build(Context&) const {
    return Text{text()};
}

QString IntlText::text() const {
    return intl(source);
}

Wording::Wording(const char* source) {
    // Null or empty leaves no function, so isEmpty() holds.
    if (source && *source)
        *this = Wording(IntlText{QString::fromUtf8(source)});
}

Wording::Wording(IntlText text) : m_words([text = std::move(text)] { return text.text(); }) {}

Wording Wording::fixed(QString text) {
    return Wording([text = std::move(text)] { return text; });
}

} // namespace quarn
