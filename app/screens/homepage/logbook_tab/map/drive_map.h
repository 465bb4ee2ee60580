#pragma once

#include "app/widgets/map/map_painting.h"
#include "ui/tree/component.h"

namespace quarn {

/// The map inside a `MapScreen` and on its page: the route with start and finish, and the arrow
/// that follows the recorder's position.
struct DriveMap {
    std::vector<MapLine> lines;
    bool fitToRoute = false;
    bool fullScreen = false;

    StatePtr createState() const;
};

} // namespace quarn
