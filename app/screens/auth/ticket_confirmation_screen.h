#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// Shows whose ticket a code is, and signs in once the learner has said that it is theirs.
struct TicketConfirmationScreen {
    QString code;
    Ref<V2AuthTicketInfo> holder;

    StatePtr createState() const;
};

} // namespace quarn
