#pragma once

#include "app/geo/region.h"
#include "core/task.h"

/// Austria's state border, read from its asset on first use and kept until the program ends.
namespace quarn::AustrianBorder {

/// All callers share one load. After a failure, which is logged, the next call tries again.
Task<> load();
Task<bool> isPointInAustria(LatLng point);

/// These two throw before a successful `load`.
bool contains(LatLng point);
const std::vector<Ring>& outerRings();

} // namespace quarn::AustrianBorder
