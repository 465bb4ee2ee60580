#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

class ApiProvider;

/// A unit's topics, and all the course lessons that teach it.
struct StudentCurriculumScreen {
    Ref<V2StudentEducationCurriculum> unit;

    Element build(Context& context) const;
};

/// A card for each of the unit's topics that is in the learner's catalogues.
Elements topicCardsOf(const ApiProvider& api, const V2StudentEducationCurriculum& unit);

} // namespace quarn
