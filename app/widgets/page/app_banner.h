#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// The edition's logo and slogan in white, as it flies between the sign-in pages.
struct AppBanner {
    Element build(Context& context) const;
};

} // namespace quarn
