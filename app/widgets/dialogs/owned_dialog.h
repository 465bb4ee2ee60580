#pragma once

#include "ui/navigation/navigator.h"

namespace quarn {

/// Opens a dialog whose buttons act for `owner`, usually the page that asks. Like a task or a
/// listener, the dialog ends with its owner: when the page goes first, for example because an
/// opened notification ends its destination, the dialog closes, so none of its buttons can reach
/// a page that is gone.
RouteResult showOwnedDialog(Context& owner, Element dialog, bool dismissible = true);

} // namespace quarn
