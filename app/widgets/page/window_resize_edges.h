#pragma once

#include "ui/tree/element.h"

namespace quarn {

/// Lays thin handles along the borderless window's edges and corners, by which it is resized. A
/// maximised window and an exam computer have none.
struct WindowResizeEdges {
    Element child;

    Element build(Context& context) const;
};

} // namespace quarn
