#pragma once

#include "app/models/records/logbook.h"

namespace quarn {

/// Whether one of the two signatures is missing.
bool isIncomplete(const V2LogbookEntry& entry);

/// What the learner has narrowed the drives down to.
struct LogbookFilter {
    bool onlyIncomplete = false;
    Ref<V2LogbookCar> car;
    Ref<V2LogbookCompanion> companion;

    /// The drives that pass, newest first.
    List<V2LogbookEntry> apply(const List<V2LogbookEntry>& entries) const;
};

} // namespace quarn
