#pragma once

#include "app/navigator/destination.h"

namespace quarn {

/// The destinations at the left of the home shell: with their labels in a wide window, as a rail
/// of icons in a narrow one.
struct HomeDrawer {
    std::vector<Destination> destinations;
    QString selectedId;
    std::function<void(const QString& id)> onSelect;
    /// Whether a wide drawer has the brand at its head.
    bool showsBrand = true;

    Element build(Context& context) const;
};

} // namespace quarn
