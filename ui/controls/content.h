#pragma once

#include "ui/theme/icon_data.h"
#include "ui/tree/element.h"

namespace quarn {

/// What goes into a slot of a control: a plain text, an icon or any element. The control styles it.
/// An empty text leaves the slot empty.
///
///     ListTile{.leading = Icons::school, .title = name, .trailing = Badge{"2"}}
class Content : public Element {
public:
    Content();
    Content(const QString& text);
    Content(const char* text);
    Content(IconData icon);
    Content(Element element);
    template <Description T>
    Content(T description) : Element(static_cast<T&&>(description)) {}

    /// The text that this shows, if it is a plain text, a `Text` or an `IntlText`.
    QString plainText() const;
};

} // namespace quarn
