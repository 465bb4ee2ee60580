#pragma once

#include "ui/tree/component.h"

namespace quarn {

/// Offers the address at which a calendar program can subscribe to the learner's appointments.
struct CalendarExportDialog {
    Element build(Context& context) const;
};

} // namespace quarn
