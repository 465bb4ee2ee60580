#pragma once

#include "ui/tree/context.h"

#include <algorithm>

namespace quarn {

/// An entry of the home shell's drawer, and the page that it shows.
struct Destination {
    /// A line parts the groups, and the last stands at the foot of the drawer.
    enum class Group { modules, learning, school, account };

    QString id;
    QString label;
    Element icon;
    Group group = Group::modules;
    std::function<Element(Context&)> page;
};

/// The one with this id, else the first of `all`, which must not be empty.
inline const Destination& destinationOrFirst(const std::vector<Destination>& all,
                                             const QString& id) {
    const auto found = std::ranges::find(all, id, &Destination::id);
    return found != all.end() ? *found : all.front();
}

namespace DestinationProvider {

/// The destination that `context` lies in.
inline const Destination& of(const Context& context) {
    return context.of<Destination>();
}

} // namespace DestinationProvider
} // namespace quarn
