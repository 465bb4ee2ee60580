/*
 * Keeps one attachment for the whole process, a context and a page generator, through which code
 * outside the tree reaches the root navigator. attach() has to come before any navigation. The
 * calls that take a NavigationRoute turn it into a name, let the generator make the page and hand
 * that to the navigator found through the context.
 */
#include "app/navigator/app_navigator.h"

#include "core/failure.h"
#include "ui/navigation/navigator.h"

#include <array>

namespace quarn {
namespace {

// Indexed by the enum's value, so the names must stand in the order of NavigationRoute. The
// assertion below notices a missing name, but not two that are swapped.
constexpr std::array kRouteNames{"fetcher",  "signIn",   "update",   "home",    "examSetup",
                                 "examHome", "question", "feedback", "myQrCode"};
static_assert(kRouteNames.size() == size_t(NavigationRoute::myQrCode) + 1);

struct Attachment {
    // Becomes null by itself when the context is destroyed, so isAttached() turns false without a
    // call to detach.
    QPointer<Context> context;
    AppNavigator::Generator generator = nullptr;
};

Attachment& attachment() {
    static Attachment current;
    return current;
}

Route generate(NavigationRoute route, const std::any& arguments) {
    return attachment().generator(routeName(route), arguments);
}

} // namespace

QString routeName(NavigationRoute route) {
    return QString("NavigationRoute.") + kRouteNames[size_t(route)];
}

std::optional<NavigationRoute> routeNamed(const QString& name) {
    for (size_t index = 0; index < kRouteNames.size(); ++index) {
        // Compares the full name: "NavigationRoute.home" is found, "home" alone is not.
        if (routeName(NavigationRoute(index)) == name)
            return NavigationRoute(index);
    }
    return std::nullopt;
}

void AppNavigator::attach(Context& context, Generator generator) {
    attachment() = {&context, generator};
}

bool AppNavigator::isAttached() {
    return !attachment().context.isNull();
}

Context& AppNavigator::context() {
    if (!isAttached())
        throw Failure("No application is running");
    return *attachment().context;
}

Navigator& AppNavigator::navigator() {
    return context().rootNavigator();
}

void AppNavigator::pushNamed(NavigationRoute route, const std::any& arguments) {
    // navigator() is evaluated before the argument, so without an application it throws before
    // generate() would call a null generator.
    navigator().push(generate(route, arguments));
}

void AppNavigator::replaceRouteNamed(NavigationRoute route, const std::any& arguments) {
    navigator().pushReplacement(generate(route, arguments));
}

void AppNavigator::clearAllAndNavigateNamed(NavigationRoute route, const std::any& arguments) {
    navigator().pushAndRemoveUntil(generate(route, arguments));
}

void AppNavigator::clearUntilFirstAndNavigate(Route route) {
    navigator().pushAndRemoveUntil(std::move(route), &ActiveRoute::isFirst);
}

} // namespace quarn
