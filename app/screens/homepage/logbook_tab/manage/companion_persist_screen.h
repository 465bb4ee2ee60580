#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// Adds, edits or deletes a companion, with all that the L17 application asks about them.
struct CompanionPersistScreen {
    Ref<V2LogbookCompanion> companion;

    StatePtr createState() const;
};

} // namespace quarn
