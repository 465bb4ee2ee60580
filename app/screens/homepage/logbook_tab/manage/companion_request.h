#pragma once

#include "app/models/records/logbook.h"
#include "app/screens/homepage/logbook_tab/record_creation.h"
#include "core/task.h"

namespace quarn {

class ApiProvider;

/// A body that changes nothing about the companion; for none, an empty one.
V2LogbookCompanionPut unchangedCompanion(const Ref<V2LogbookCompanion>& companion);

/// Changes `companion` or, for none, adds one through `creation`, which the form keeps across its
/// tries.
Task<Ref<V2LogbookCompanion>> saveCompanion(ApiProvider& api,
                                            const Ref<V2LogbookCompanion>& companion,
                                            RecordCreation<V2LogbookCompanion>& creation,
                                            const V2LogbookCompanionPut& put,
                                            const std::optional<QByteArray>& signature = {});

/// A learner may have this many.
inline constexpr int kMaxCompanions = 2;

} // namespace quarn
