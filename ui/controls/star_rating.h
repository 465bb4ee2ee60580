#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// Five stars, of which `rating` are filled. Without an action it only shows them.
struct StarRating {
    double size = 24;
    int rating = 0;
    /// Gets the number of the tapped star, from 1 to 5.
    std::function<void(int)> onChanged;

    Element build(Context& context) const;
};

} // namespace quarn
