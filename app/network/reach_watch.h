#pragma once

#include "app/network/http_client.h"
#include "core/notifier.h"

namespace quarn {

/// Notifies whenever the backend may be in reach again: after each request that it has answered
/// with success, a replay of the offline queue included, and when the computer joins a network.
/// It stands last among the interceptors, so an answer from the response cache does not count.
class ReachWatch final : public Notifier, public Interceptor {
public:
    Task<HttpResponse> intercept(HttpRequest request, Next next) override;
};

} // namespace quarn
