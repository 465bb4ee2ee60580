/*
 * Tells drags from taps by whether the way gone since the press exceeds a slop of 16 for touch and
 * 8 otherwise.
 */
#include "ui/tree/events.h"

#include <cmath>

namespace quarn {
namespace {

double slopOf(const PointerEvent& event) {
    return event.isTouch ? 16 : 8;
}

} // namespace

bool PointerEvent::isDrag() const {
    return std::hypot(travel.x(), travel.y()) > slopOf(*this);
}

bool PointerEvent::isDragAlong(Axis axis) const {
    const double way = std::abs(along(axis, travel));
    // A tie counts for both axes: a mouse travel of (10, 10) is a drag along either.
    return way > slopOf(*this) && way >= std::abs(along(axis, travel.transposed()));
}

} // namespace quarn
