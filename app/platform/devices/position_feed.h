/*
 * Declares the position feed, which is null where Qt finds no source, and the distance between two
 * coordinates.
 */
#pragma once

#include "app/platform/devices/devices.h"

namespace quarn::devices {

std::unique_ptr<PositionFeed> createPositionFeed(PositionRequest request);
double distanceInMeters(double fromLatitude, double fromLongitude, double toLatitude,
                        double toLongitude);

} // namespace quarn::devices
