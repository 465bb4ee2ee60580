/*
 * Notifies listeners after each request that returns a response; an exception skips this.
 */
#include "app/network/reach_watch.h"

namespace quarn {

Task<HttpResponse> ReachWatch::intercept(HttpRequest request, Next next) {
    HttpResponse response = co_await next(std::move(request));
    notifyListeners();
    co_return response;
}

} // namespace quarn
