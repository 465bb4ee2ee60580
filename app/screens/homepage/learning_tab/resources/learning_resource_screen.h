#pragma once

#include "app/models/records/fwd.h"
#include "core/clock.h"
#include "ui/tree/component.h"

namespace quarn {

class ApiProvider;

/// The page of one resource, by its kind. When it closes it reports how long it was looked at.
struct LearningResourceScreen {
    Ref<V2LearningResource> resource;

    StatePtr createState() const;
};

/// Marks the resource as viewed and tells the backend. A failure is of no consequence.
Task<> reportViewing(ApiProvider& api, Ref<V2LearningResource> resource, Milliseconds time);

} // namespace quarn
