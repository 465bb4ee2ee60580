#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// The card "Statistik": the time spent learning, or the answers given, over the last year.
struct DailyStudiedHours {
    StatePtr createState() const;
};

} // namespace quarn
