#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Fills its space with something at each end and a title between them. A centred title stands in
/// the middle of the whole bar, as far as the ends leave it room.
struct Toolbar {
    Element leading;
    Element title;
    Element trailing;
    bool centerTitle = false;

    NodePtr createNode() const;
};

} // namespace quarn
