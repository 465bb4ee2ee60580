#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// The form of one drive. Without an `entry` it creates one, and can record it by GPS.
struct LogbookEntryScreen {
    Ref<V2LogbookEntry> entry;

    Element build(Context& context) const;
};

} // namespace quarn
