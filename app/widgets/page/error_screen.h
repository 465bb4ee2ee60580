#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// Says that data is missing, and offers to load the application anew.
struct ErrorCard {
    /// The technical cause, such as "student is null".
    QString message;

    Element build(Context& context) const;
};

/// An `ErrorCard` as a whole page.
struct ErrorScreen {
    QString message;

    Element build(Context& context) const;
};

} // namespace quarn
