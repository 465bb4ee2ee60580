#pragma once

#include "ui/tree/node.h"

namespace quarn {

/// A shared element: when a page opens or closes over another with a Hero of the same tag, the
/// child flies from the one place to the other.
struct Hero {
    QString tag;
    Element child;

    NodePtr createNode() const;
};

} // namespace quarn
