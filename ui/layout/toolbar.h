#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Something at each end and a title between them, in the height they need. A centred title
/// stands in the middle of the whole bar, as far as the ends leave it room. A title that would be
/// squeezed to less than `kLeastTitleWidth` between the ends takes a line of its own below them,
/// so that it is still read whole.
struct Toolbar {
    static constexpr double kLeastTitleWidth = 120;

    Element leading;
    Element title;
    Element trailing;
    bool centerTitle = false;
    /// Around a title on a line of its own.
    double titleGap = 8;

    NodePtr createNode() const;
};

} // namespace quarn
