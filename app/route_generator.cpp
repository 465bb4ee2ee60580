/*
 * Turns a route name and an untyped argument into a page. The name is resolved first with
 * `routeNamed`; a known route goes through one switch that builds its page, while any other name
 * still yields a route, whose page is given that name. Arguments travel as `std::any`, so the type
 * that a navigating caller stores has to be exactly the type that the switch asks for.
 */
#include "app/route_generator.h"

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "app/navigator/app_navigator.h"
#include "app/screens/auth/data_fetcher_screen.h"
#include "app/screens/auth/sign_in_screen.h"
#include "app/screens/auth/update_screen.h"
#include "app/screens/exam/exam_home_screen.h"
#include "app/screens/exam/exam_setup_screen.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_screen.h"
#include "app/screens/homepage/drivingschool_tab/ticket/identity_code.h"
#include "app/screens/homepage/home_page_screen.h"
#include "app/screens/question/question_screen.h"
#include "app/screens/shared/unknown_route_screen.h"
#include "core/date_time.h"

namespace quarn {
namespace {

template <class T>
std::optional<T> argument(const std::any& arguments) {
    // The pointer form of `any_cast` returns null where the reference form would throw, so an
    // empty `any` and one that holds another type both end as `nullopt`.
    const T* const value = std::any_cast<T>(&arguments);
    return value ? std::optional(*value) : std::nullopt;
}

Element questionPage(const List<V2Question>& questions) {
    return QuestionScreen{.questions = questions, .shuffle = true, .reorder = true};
}

Element pageOf(NavigationRoute route, const std::any& arguments) {
    switch (route) {
    case NavigationRoute::fetcher: return DataFetcherScreen{};
    case NavigationRoute::signIn: return SignInScreen{argument<DateTime>(arguments)};
    case NavigationRoute::update: return UpdateScreen{};
    case NavigationRoute::home: return HomePageScreen{};
    case NavigationRoute::examSetup: return ExamSetupScreen{};
    case NavigationRoute::examHome: return ExamHomeScreen{};
    // Without a list of questions as argument the page opens on an empty list.
    case NavigationRoute::question:
        return questionPage(argument<List<V2Question>>(arguments).value_or(List<V2Question>()));
    case NavigationRoute::feedback: return FeedbackScreen{};
    case NavigationRoute::myQrCode: return MyQrCodeTab{};
    }
    // Each case above returns, so a new enumerator needs a case of its own: getting here is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

Route RouteGenerator::generateRoute(const QString& name, const std::any& arguments) {
    const std::optional<NavigationRoute> route = routeNamed(name);
    return {.page = route ? pageOf(*route, arguments) : UnknownRouteScreen{name}, .name = name};
}

} // namespace quarn
