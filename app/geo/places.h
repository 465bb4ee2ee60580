#pragma once

#include "app/geo/position.h"

#include <QStringList>

#include <optional>

// Austrian places, read from their assets on first use. Both calls throw if an asset is damaged.
namespace quarn {

namespace AustrianLocationAutocomplete {

/// Up to three names: first those that begin with the query, then those that hold all its words,
/// then those that are spelt similarly. Larger places come first.
QStringList autocomplete(const QString& query);

} // namespace AustrianLocationAutocomplete

/// The name of the nearest place within 10 km.
std::optional<QString> nearestPlaceName(LatLng position);

} // namespace quarn
