#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Draws the Austrian border, and tells for a tapped point on which side it lies and how long the
/// test took.
struct BorderCheckMapWidget {
    StatePtr createState() const;
};

} // namespace quarn
