#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Loads the route of a driving lesson and shows it on a map.
struct LessonTrack {
    qint64 trackId = 0;

    StatePtr createState() const;
};

} // namespace quarn
