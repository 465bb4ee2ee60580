#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// For an app bar: opens the school's contact card.
struct DrivingSchoolContactButton {
    Element build(Context& context) const;
};

/// The floating button that asks whether the school or the app's maker is wanted.
struct ContactButton {
    Element build(Context& context) const;
};

} // namespace quarn
