#pragma once

#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The page of one module: its gauge, compartments, topics and learning resources.
struct ExamModelScreen {
    Ref<V2ExamModel> examModel;

    Element build(Context& context) const;
};

} // namespace quarn
