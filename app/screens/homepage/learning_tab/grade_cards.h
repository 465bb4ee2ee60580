#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "ui/tree/component.h"

namespace quarn {

class ApiProvider;

/// The card "Fortschritt": how a list of questions is spread over the school's compartments.
struct GradeCards {
    List<V2Question> questions;

    Element build(Context& context) const;
};

/// For help articles: the days after which a question falls out of the last compartment.
struct LearningAlgoTime {
    /// Empty if there is no such number.
    static QString daysText(const ApiProvider& api);

    Element build(Context& context) const;
};

} // namespace quarn
