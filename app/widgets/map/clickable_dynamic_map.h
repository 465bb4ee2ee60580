#pragma once

#include "app/geo/position.h"
#include "ui/tree/component.h"

namespace quarn {

/// A map of one place that does not move. A click opens the user's map service.
struct ClickableDynamicMap {
    LatLng point;
    /// Is opened in place of the search for the point.
    QString link;

    Element build(Context& context) const;
};

/// The link that looks for an address, or any other text, in the map service.
QString mapSearchUrl(const QString& query);
QString buildUniversalMapsUrl(LatLng point);

} // namespace quarn
