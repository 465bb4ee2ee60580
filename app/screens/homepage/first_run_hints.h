#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/task.h"

#include <QString>

namespace quarn {

class Context;

/// Shows, one after the other, those of the home shell's hints that the learner has not seen.
Task<> showFirstRunHints(Context& context);

/// Changes when a catalogue gains or loses a version; the learner is then asked again which one
/// they want.
QString questionCatalogKey(const List<V2QuestionCatalog>& catalogs);

} // namespace quarn
