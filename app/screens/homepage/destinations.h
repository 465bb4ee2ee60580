#pragma once

#include "app/navigator/destination.h"

namespace quarn {

class ApiProvider;

/// What the home shell offers the signed-in person, in the drawer's order.
std::vector<Destination> destinationsFor(const ApiProvider& api);

} // namespace quarn
