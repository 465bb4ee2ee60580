#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Throws confetti when it is first shown while `active`, and whenever it becomes so.
struct Celebration {
    bool active = true;
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
