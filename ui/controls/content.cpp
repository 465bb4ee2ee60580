/*
 * Wraps texts, icons and elements as the content of a slot, and reads a plain text back out of it.
 */
#include "ui/controls/content.h"

#include "ui/basic/intl_text.h"
#include "ui/basic/text.h"

namespace quarn {

Content::Content() = default;

Content::Content(const QString& text) : Element(when(!text.isEmpty(), Text{text})) {}

Content::Content(const char* text) : Content(QString::fromUtf8(text)) {}

Content::Content(IconData icon) : Element(when(icon, Icon{icon})) {}

Content::Content(Element element) : Element(std::move(element)) {}

// The type is compared before each cast, as the description carries no other hint of what it is.
// Anything else, an empty slot included, gives an empty string.
QString Content::plainText() const {
    if (type() == &kElementType<IntlText>)
        return static_cast<const IntlText*>(description())->text();
    return type() == &kElementType<Text> ? static_cast<const Text*>(description())->text
                                         : QString();
}

} // namespace quarn
