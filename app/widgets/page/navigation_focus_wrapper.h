#pragma once

#include "ui/navigation/navigator.h"

namespace quarn {

/// Runs `onFocus` whenever its page is on top again because the one above has closed.
struct NavigationFocusWrapper {
    Callback onFocus;
    Element child;

    Element build(Context&) const { return RouteAware{.onUncovered = onFocus, .child = child}; }
};

} // namespace quarn
