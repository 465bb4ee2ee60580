#pragma once

#include "core/date_time.h"
#include "ui/tree/component.h"

namespace quarn {

/// The first page of whoever is signed out: the ticket code, or the hand-off from the phone.
struct SignInScreen {
    /// Set if the ticket that was in use has run out.
    std::optional<DateTime> expiredAt;

    StatePtr createState() const;
};

} // namespace quarn
