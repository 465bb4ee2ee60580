#pragma once

#include "ui/navigation/navigator.h"

namespace quarn {

/// The action of a button that first closes the dialog or page of `context`, so that `action` (if
/// any) is free to open another.
inline Callback closeThen(Context& context, Callback action = {}) {
    return [&context, action = std::move(action)] {
        context.route().close();
        if (action)
            action();
    };
}

} // namespace quarn
