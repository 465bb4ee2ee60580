#pragma once

#include "ui/tree/element.h"
#include "ui/tree/geometry.h"

namespace quarn {

/// Dims the window and drops the entries in, one after the other, at the top right within
/// `distances`. A click beside them and Escape close the menu, as does the function that `entries`
/// is given.
void showOverlayMenu(Context& context, const std::function<Elements(Callback close)>& entries,
                     Insets distances);

} // namespace quarn
