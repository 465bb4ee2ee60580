#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/context.h"

namespace quarn {

/// The educations of one purchase: its open invoices, and how far each step is.
struct EducationOverview {
    Ref<entity::Purchase> purchase;

    Element build(Context& context) const;
};

} // namespace quarn
