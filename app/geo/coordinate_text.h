#pragma once

#include "app/geo/position.h"

#include <QString>

#include <optional>

namespace quarn {

/// The position that "47.07, 15.44" names; nothing for any text that names no place on earth.
std::optional<LatLng> parseLatLng(QString text);

} // namespace quarn
