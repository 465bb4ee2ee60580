#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// "Üben": practises the questions in their order. A long press offers to mix them.
struct LearnActionButton {
    List<V2Question> questions;

    Element build(Context& context) const;
};

} // namespace quarn
