#pragma once

#include "ui/controls/snack_bar.h"

namespace quarn {

/// The kit's snack bar already has the product's shape.
using QuarnSnackBar = SnackBar;

/// Shows a short message at the bottom of the window, in place of the one that is there: a
/// failure or a notice, as `kind` says.
inline void showQuarnSnackbar(Context& context, MessageKind kind, Wording content) {
    showSnackBar(context, QuarnSnackBar{.kind = kind, .content = std::move(content)});
}

} // namespace quarn
