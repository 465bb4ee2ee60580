#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

/// The details of a stage of the multiphase training.
struct StudentMultiphaseTrainingScreen {
    Ref<V2StudentMultiphaseTraining> training;

    Element build(Context& context) const;
};

} // namespace quarn
