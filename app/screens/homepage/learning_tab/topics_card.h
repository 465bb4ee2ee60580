#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The card "Themen" of the module screen, with the buttons for an exam and for practice. It grows
/// into the `TopicsPage`.
struct TopicsCard {
    List<V2ExamModel> examModels;

    StatePtr createState() const;
};

} // namespace quarn
