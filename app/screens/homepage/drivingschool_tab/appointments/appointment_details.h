#pragma once

#include "app/screens/homepage/drivingschool_tab/appointments/appointment.h"
#include "ui/tree/component.h"

namespace quarn {

/// The page with the details of an entry; empty for one that has none.
Element detailScreenOf(const Appointment& entry);

} // namespace quarn
