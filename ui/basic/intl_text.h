#pragma once

#include "ui/tree/context.h"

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

} // namespace quarn
