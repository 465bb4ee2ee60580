#pragma once

#include "ui/tree/context.h"

// The parts of the borderless window's title bar. An exam computer has neither.
namespace quarn {

/// Minimise, maximise or restore, and close.
struct WindowButtons {
    /// White, for a coloured background.
    bool inverted = false;

    Element build(Context& context) const;
};

/// Dragging it moves the window; a double click maximises or restores it.
struct WindowDragArea {
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
