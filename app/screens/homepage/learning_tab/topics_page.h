#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The topics of some modules as a page that can be searched and sorted.
struct TopicsPage {
    List<V2ExamModel> examModels;

    StatePtr createState() const;
};

} // namespace quarn
