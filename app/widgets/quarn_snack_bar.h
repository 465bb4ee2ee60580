#pragma once

#include "ui/controls/snack_bar.h"

namespace quarn {

/// The kit's snack bar already has the product's shape.
using QuarnSnackBar = SnackBar;

/// Shows a short message at the bottom of the window, in place of the one that is there.
inline void showQuarnSnackbar(Context& context, Content content) {
    showSnackBar(context, QuarnSnackBar{.content = std::move(content)});
}

} // namespace quarn
