#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// How long the learner's ticket lasts, and what it is good for.
struct TicketCard {
    Ref<V2Student> student;

    Element build(Context& context) const;
};

} // namespace quarn
