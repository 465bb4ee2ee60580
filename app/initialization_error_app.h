#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Takes the application's place when a step of the start has failed. It relies on none of them.
struct InitializationErrorApp {
    QString error;

    Element build(Context& context) const;
};

} // namespace quarn
