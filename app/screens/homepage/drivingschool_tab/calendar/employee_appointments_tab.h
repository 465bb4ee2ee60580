#pragma once

#include "ui/tree/context.h"

namespace quarn {

/// The staff's destination "calendar": the own appointments, and the way to other people's.
struct EmployeeAppointmentsTab {
    Element build(Context& context) const;
};

} // namespace quarn
