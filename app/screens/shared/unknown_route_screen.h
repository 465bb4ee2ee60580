#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// What a route's name leads to if no page has it.
struct UnknownRouteScreen {
    QString name;

    Element build(Context& context) const;
};

} // namespace quarn
