#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Every way to reach the learner's school or, with `isMaker`, the maker of the app.
struct DrivingSchoolInfoScreen {
    bool isMaker = false;

    Element build(Context& context) const;
};

} // namespace quarn
