#pragma once

#include "ui/navigation/route.h"

#include <any>

namespace quarn::RouteGenerator {

/// The page for the name of a `NavigationRoute`; for any other name, one that says it is unknown.
Route generateRoute(const QString& name, const std::any& arguments);

} // namespace quarn::RouteGenerator
