#pragma once

#include <QString>

#include <any>
#include <optional>

namespace quarn {

class Context;
class Navigator;
struct Route;

/// The named pages of the top-level navigator; app/route_generator.cpp says what each shows.
enum class NavigationRoute {
    /// Loads the data anew and chooses the first page.
    fetcher,
    /// Takes a `DateTime` if the ticket has expired, on that day.
    signIn,
    update,
    home,
    examSetup,
    examHome,
    /// Practises its argument, a `List<V2Question>`.
    question,
    feedback,
    myQrCode,
};

/// Such as "NavigationRoute.fetcher".
QString routeName(NavigationRoute route);
std::optional<NavigationRoute> routeNamed(const QString& name);

/// The top-level navigator, for code that has no place in the tree. Its pages fill the window.
namespace AppNavigator {

/// Makes the page with that name.
using Generator = Route (*)(const QString& name, const std::any& arguments);

/// Called by the root application. `context` lies below the navigator and lives as long as it.
void attach(Context& context, Generator generator);
bool isAttached();

/// The place for app-wide dialogs. Both throw while no application runs.
Context& context();
Navigator& navigator();

void pushNamed(NavigationRoute route, const std::any& arguments = {});
/// Takes the place of the topmost page.
void replaceRouteNamed(NavigationRoute route, const std::any& arguments = {});
/// Takes the place of all pages and dialogs.
void clearAllAndNavigateNamed(NavigationRoute route, const std::any& arguments = {});
/// Takes the place of all but the first page.
void clearUntilFirstAndNavigate(Route route);

} // namespace AppNavigator
} // namespace quarn
