#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The drives in one list for each inspection trip, under headers that stay in view.
struct LogbookDetailEntries {
    List<V2LogbookEntry> entries;

    Element build(Context& context) const;
};

} // namespace quarn
