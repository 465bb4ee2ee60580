#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// Adds a companion by name alone, or renames one and leaves all else as it is.
struct CompanionPersistDialog {
    Ref<V2LogbookCompanion> companion;
    std::function<void(const Ref<V2LogbookCompanion>&)> onSaved;

    StatePtr createState() const;
};

} // namespace quarn
