#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

/// The tile of one resource. A single PDF is saved at a tap; anything else opens its page.
struct LearningResourceCard {
    Ref<V2LearningResource> resource;

    Element build(Context& context) const;
};

/// The card "Unterlagen" of a module.
struct LearningResourcesCard {
    List<V2LearningResource> resources;

    Element build(Context& context) const;
};

/// The same as a page.
struct LearningResourcesScreen {
    List<V2LearningResource> resources;

    Element build(Context& context) const;
};

} // namespace quarn
