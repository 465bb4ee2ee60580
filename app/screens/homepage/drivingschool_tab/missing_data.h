#pragma once

#include "app/provider/api_provider.h"
#include "app/widgets/page/error_screen.h"

namespace quarn {

/// The page to show if the store lacks the learner or the education; else empty.
inline Element missingEducationScreen(const ApiProvider& api) {
    if (!api.student())
        return ErrorScreen{"student is null"};
    return when(!api.education(), ErrorScreen{"education is null"});
}

} // namespace quarn
