#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Fills its space with a picture that is zoomed by the wheel, a double click or the keys +, - and
/// 0, and moved by dragging. Until it is zoomed it leaves drags to its surroundings.
struct PhotoView {
    double maxScale = 6;
    /// False for a neighbour of the picture in view: it ignores the keys and zooms out.
    bool active = true;
    Element child;

    StatePtr createState() const;
};

} // namespace quarn
