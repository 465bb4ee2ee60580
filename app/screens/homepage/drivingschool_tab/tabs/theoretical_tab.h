#pragma once

#include "app/models/records/fwd.h"
#include "app/models/ref.h"
#include "ui/tree/component.h"

namespace quarn {

class DateTime;

/// The units of the theory curriculum, the open ones first.
struct StudentTheoreticalTab {
    Element build(Context& context) const;
};

/// When the learner's next lesson of that unit is; empty if none is booked.
QString reservationText(const V2StudentEducation& education, qint64 unitId, DateTime now);

} // namespace quarn
