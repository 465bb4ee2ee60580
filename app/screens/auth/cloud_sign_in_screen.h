#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The deprecated sign-in, by e-mail and password or through Google.
struct CloudSignInScreen {
    StatePtr createState() const;
};

} // namespace quarn
