#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"
#include "ui/tree/geometry.h"

namespace quarn {

/// One drive in the list; a tap opens it in the drive form.
struct LogbookEntryListCard {
    Ref<V2LogbookEntry> entry;
    Radii radii;
    /// For the drives of a finished list.
    bool dimmed = false;

    Element build(Context& context) const;
};

} // namespace quarn
