#pragma once

#include "ui/tree/context.h"

namespace quarn {

class CameraFeed;

/// Fills its space with what a camera sees, mirrored as people expect of one that faces them; or
/// says that there is no camera.
struct CameraView {
    const CameraFeed* feed = nullptr;

    Element build(Context& context) const;
};

} // namespace quarn
